// The magic school's dialogs on the stand-in map of the pre-level tests:
// a store where no potion is held, no brew has run and coins are plenty.
#pragma once

#include "engine/core/WallClock.h"
#include "src/meta/LockLevel.h"
#include "src/meta/school/MagicBrew.h"
#include "src/meta/school/MagicExplain.h"
#include "src/meta/school/MagicSchool.h"
#include "src/meta/school/SchoolHooks.h"
#include "tests/meta/prelevel/PreLevelFixture.h"

class SchoolTest : public PreLevelTest {
protected:
    void SetUp() override {
        PreLevelTest::SetUp();
        school::registerSchoolDialogs();
        dc().setMagic1(0);
        dc().setMagic2(0);
        dc().setMagic3(0);
        dc().setLockMagic(true);
        dc().setGold(10000);
    }
    void TearDown() override {
        LockLevel::setExplainMaker(nullptr);
        PreLevelTest::TearDown();
    }
    MagicSchool* openSchool() { return open(MagicSchool::create()); }
    MagicExplain* openExplain(int index) { return open(MagicExplain::CreateExplain(index)); }
    MagicExplain* explainOnMap() const {
        return dynamic_cast<MagicExplain*>(map_->getChildByName("MagicExplain"));
    }
    static void later(int64_t seconds) { eng::WallClock::advance(double(seconds)); }
    // A brew of `index` started `ago` seconds before now.
    static void brewing(int index, int64_t ago) {
        dc().setItemMagic(index);
        dc().setMagicState(1);
        dc().setStartMagic(kNow - ago);
    }
    static school::BrewState state() { return school::MagicBrew::state(); }
};
