// Decorations live only on the page in view and the one above it; they are
// made and dropped as the player scrolls from page to page.
#include <algorithm>

#include "engine/anim/Armature.h"
#include "engine/anim/ArmatureDataManager.h"
#include "engine/anim/ParticleSystem.h"
#include "src/data/BubbleDataCenter.h"
#include "src/meta/MapGeometry.h"
#include "src/meta/SelectLevel.h"

namespace {

constexpr int kDecorationZ = 2;
constexpr int kSkeleton = 1;
constexpr int kParticles = 2;

std::string cellOf(const CsvRow& row, size_t column) { return column < row.size() ? row[column].second : ""; }

// Column 5 picks the kind and column 1 names the file; a skeleton also takes its name from column
// 0 and its movement from column 2. An unknown kind gives null, which addDecoration skips.
eng::RefPtr<eng::Node> makeDecoration(const CsvRow& row) {
    const int kind = csvToInt(cellOf(row, 5));
    if (kind == kParticles) return eng::ParticleSystem::create(cellOf(row, 1));
    if (kind != kSkeleton) return nullptr;
    eng::ArmatureDataManager::getInstance().addArmatureFileInfo(cellOf(row, 1));
    eng::RefPtr<eng::Armature> armature = eng::Armature::create(cellOf(row, 0));
    if (armature) armature->getAnimation()->play(cellOf(row, 2), 1);
    return armature;
}

}  // namespace

// Sorts the rows by page, once, before updateDecorations needs them. It appends to the groups, so
// a second call would double each decoration.
void SelectLevel::groupDecorations() {
    BubbleDataCenter& dc = *BubbleDataCenter::getInstance();
    if (dc.getArmatureList().empty()) dc.ReadArmatureList();
    for (const CsvRow& row : dc.getArmatureList()) {
        const int page = csvToInt(cellOf(row, 6));
        // Pages in the table count from 1 and groups from 0: page 1 goes to groups[0]. Rows with a
        // page outside the range are left out.
        if (page >= 1 && page <= MapDecorationsState::kGroups) decorations_.groups[page - 1].push_back(row);
    }
}

void SelectLevel::updateDecorations() {
    if (!scroll_) return;
    MapDecorationsState& d = decorations_;
    const int page = MapGeometry::decorationPage(scroll_->getInnerContainerPosition().y);
    // Scrolling within a page ends here, so the work below is done only when the page changes.
    if (page == d.page) return;
    d.page = page;
    // On page 3 groups 3 and 4 are wanted. Moving on to page 4 drops group 3, keeps group 4 and
    // adds group 5. On the last page the group above doesn't exist and is refused here.
    auto wanted = [page](int group) {
        return group >= 0 && group < MapDecorationsState::kGroups && (group == page || group == page + 1);
    };
    eng::Node* inner = scroll_->getInnerContainer();
    // Node and record go in the same step, so `live` keeps matching the decorations on the map.
    std::erase_if(d.live, [&](const std::pair<int, int>& entry) {
        if (wanted(entry.second)) return false;
        inner->removeChildByTag(entry.first, true);
        return true;
    });
    for (int group : {page + 1, page}) {
        if (!wanted(group)) continue;
        for (size_t k = 0; k < d.groups[group].size(); ++k) {
            // The tag identifies a row's decoration, which keeps a group that stays wanted from
            // being built twice.
            const int tag = MapGeometry::decorationTag(int(k), group);
            const bool alive =
                std::any_of(d.live.begin(), d.live.end(), [tag](const auto& e) { return e.first == tag; });
            if (!alive) addDecoration(d.groups[group][k], int(k), group);
        }
    }
}

void SelectLevel::addDecoration(const CsvRow& row, int indexInGroup, int group) {
    eng::RefPtr<eng::Node> decoration = makeDecoration(row);
    if (!decoration) return;
    const int tag = MapGeometry::decorationTag(indexInGroup, group);
    // Each row stands on its own page, whichever page is in view.
    decoration->setPosition(csvToFloat(cellOf(row, 3)),
                            MapGeometry::decorationY(csvToFloat(cellOf(row, 4)), group + 1));
    scroll_->addChild(decoration, kDecorationZ, tag);
    // Recorded only after the node was made, so a row that failed is tried again at the next page
    // change that wants its group.
    decorations_.live.emplace_back(tag, group);
}
