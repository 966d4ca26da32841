// The dotted aim line: a node holding reusable dots, and the walk that
// predicts where a shot goes (bouncing off the side walls, and off the top
// once in the wheel mode) until it reaches a bubble.
#pragma once

#include <functional>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/core/RefPtr.h"
#include "engine/scene/Sprite.h"
#include "src/play/board/Bubble.h"

class GameScene;

// One dot of the aim line; its type picks the picture (0-4 colours, 5
// white, plus 6 for the aim assist's bright pictures).
class line : public eng::Sprite {
public:
    static constexpr float kScale = 1.1f;
    static eng::RefPtr<line> create();
    void change_type(int t);
    int type() const { return type_; }
    // The dot type for a launcher bubble of `kind`.
    static int typeFor(int kind, bool aimAssist);

protected:
    line() = default;

private:
    int type_ = 5;
};

// What the walk needs to know of the screen, so it is plain geometry.
struct AimPath {
    eng::Vec2 start;  // launcher point
    eng::Vec2 dir;    // already turned upward
    float width = 0.f;
    float height = 0.f;
    bool wheel = false;
    eng::Vec2 boardPos;                           // board node's position
    std::function<eng::Vec2(eng::Vec2)> toBoard;  // wheel: screen offset -> board space
    struct Candidate {
        eng::RefPtr<Bubble> bubble;
        eng::Vec2 at;  // board position of its cell
    };
    std::vector<Candidate> candidates;
    float reach = 0.f;  // collision distance
};

// Where a walk stopped: its end point, the bubble reached (or null) and
// the points where every third advance would place a dot.
struct AimWalk {
    eng::Vec2 end;
    Bubble* target = nullptr;
    int bounces = 0;
    struct Dot {
        eng::Vec2 at;
        int bouncesBefore = 0;
    };
    std::vector<Dot> dots;
};

class lineNode : public eng::Node {
public:
    static constexpr const char* kName = "LineNode";
    static constexpr int kStep = 20;
    static constexpr int kDotEvery = 3;
    static constexpr int kDotsAfterBounce = 2;

    static eng::RefPtr<lineNode> create();

    // Recomputes and redraws the line from the scene's aim direction.
    void initLine(GameScene& scene, eng::Vec2 touchPoint);
    // The same walk without drawing; returns its end point.
    eng::Vec2 getLineEndPos(GameScene& scene, eng::Vec2 point);
    void delete_line();

    static AimWalk walk(const AimPath& path);

    bool shown = false;
    const std::vector<eng::RefPtr<line>>& dots() const { return dots_; }
    int visibleDots() const;
    const AimWalk& lastWalk() const { return last_; }

protected:
    lineNode() = default;

private:
    // The dot at `index`, made when first needed; null without its picture.
    line* dotAt(size_t index);

    std::vector<eng::RefPtr<line>> dots_;
    AimWalk last_;
};
