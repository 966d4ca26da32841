// The pop-up that announces a granted item or coins: a dimmed light with
// the item's picture that grows, bounces and shrinks away (kinds 1..6), or
// for coins (kind 7) a short flash that sets the map's coin flight going.
// Kinds: 1 ten-ball, 2 fire ball, 3 lava, 4 sprite, 5 rainbow, 6 magic, 7 coins.
#pragma once

#include "engine/scene/ColorLayer.h"
#include "src/common/GameDialog.h"

class GetItem : public eng::ColorLayer, public GameDialog {
public:
    static constexpr const char* kLayoutFile = "GetProp/ShowProp_Light_1.json";
    static constexpr int kCoins = 7;
    static constexpr int kSound = 46;
    static constexpr uint8_t kDim = 69;

    // Null for a kind outside 1..7.
    static eng::RefPtr<GetItem> CreateProps(int kind, int amount);
    // The picture a kind shows.
    static const char* pictureOf(int kind);

    int getKind() const { return kind_; }
    void onEnter() override;

protected:
    GetItem() : eng::ColorLayer(eng::Color4B{0, 0, 0, kDim}) {
        setCascadeOpacityEnabled(false);
        setCascadeColorEnabled(false);
    }

private:
    bool init(int kind, int amount);

    int kind_ = 0;
    int amount_ = 0;
};
