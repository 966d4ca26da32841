// The aim line's dots and the walk that predicts a shot's path.
#include <array>

#include "src/play/board/ShotRules.h"
#include "src/play/scene/GameScene.h"
#include "src/play/scene/lineNode.h"

namespace {

// Predicts a shot's path by stepping a point along the aim and turning it at walls until it
// touches a bubble or leaves the play area. The walk works on an AimPath alone and returns dots,
// bounce count, end point and target. initLine fetches the path from the scene, lays the dots out
// on sprites it keeps for reuse, and hands the target back to the scene. The picture order
// matters, since typeFor computes indices into it.
constexpr std::array<const char*, 12> kDotPictures{
    "BlueLine.png",      "GreenLine.png",        "RedLine.png",          "YellowLine.png",
    "PurpleLine.png",    "WhiteLine.png",        "BlueLine_light.png",   "GreenLine_light.png",
    "RedLine_light.png", "YellowLine_light.png", "PurpleLine_light.png", "WhiteLine_light.png"};
constexpr int kWhite = 5;
constexpr int kLightOffset = 6;
constexpr int kLastColour = 4;
constexpr int kLineZRunning = 1;
constexpr int kLineZOpening = 4;
// Far beyond any board; only stops a walk that can reach nothing.
constexpr int kMaxAdvances = 4000;

struct Walls {
    float left, right, top, low;
};

// Side limits are for the bubble's centre: with a radius of 40 and a width of 720 it turns at 40
// and 680. `low` is no wall but the height below which the walk gives up, 300 for a height of
// 1280.
Walls wallsOf(const AimPath& path) {
    // The shot's own walls: its centre turns where its rim meets one.
    const shotrules::FlightArea area = shotrules::flightArea(path.width, path.height, path.wheel, false);
    return {area.radius, area.width - area.radius, area.top + area.radius, 0.234375f * path.height};
}

// A wall is reached only while heading into it, so a line leaving a wall
// it just bounced off never bounces twice.
bool reachesWall(const AimPath& path, const Walls& w, eng::Vec2 p, eng::Vec2 d) {
    if ((p.x <= w.left && d.x < 0.f) || (p.x >= w.right && d.x > 0.f)) return true;
    return path.wheel && p.y >= w.top && d.y > 0.f;
}

// Candidates are in board coordinates, so the point is moved there first, and on the wheel also
// turned. The first candidate within reach wins, not the nearest.
Bubble* touching(const AimPath& path, eng::Vec2 p) {
    const eng::Vec2 q = path.wheel && path.toBoard ? path.toBoard(p - path.boardPos) : p - path.boardPos;
    for (const AimPath::Candidate& c : path.candidates)
        if (c.bubble && q.distance(c.at) <= path.reach) return c.bubble.get();
    return nullptr;
}

}  // namespace

eng::RefPtr<line> line::create() {
    eng::RefPtr<line> dot(new line);
    if (!dot->initWithSpriteFrameName(kDotPictures[kWhite])) return nullptr;
    dot->setScale(kScale);
    return dot;
}

// An index out of range leaves the dot as it was.
void line::change_type(int t) {
    if (t < 0 || t >= int(kDotPictures.size()) || t == type_) return;
    type_ = t;
    setSpriteFrame(kDotPictures[size_t(t)]);
}

// Kind 2 gives picture 2, or 8 with the assist; a kind outside 0 to 4 gives white, 5 or 11.
int line::typeFor(int kind, bool aimAssist) {
    const int base = kind >= 0 && kind <= kLastColour ? kind : kWhite;
    return aimAssist ? base + kLightOffset : base;
}

eng::RefPtr<lineNode> lineNode::create() {
    eng::RefPtr<lineNode> node(new lineNode);
    node->setName(kName);
    node->setVisible(false);
    return node;
}

// Needs a unit direction. The first point tested lies one step ahead of the launcher, and each
// advance tests for a bubble before any wall, so a bubble at the wall stops the line before it
// bounces.
AimWalk lineNode::walk(const AimPath& path) {
    const Walls walls = wallsOf(path);
    AimWalk out;
    eng::Vec2 d = path.dir;
    eng::Vec2 p = path.start + d * float(kStep);
    bool bouncedTop = false;
    for (int advance = 1; advance <= kMaxAdvances; ++advance) {
        if ((out.target = touching(path, p))) break;
        if (p.y < walls.low || p.y > path.height) break;
        if (path.wheel && p.y >= walls.top && d.y > 0.f) {
            // The wheel's top turns the line once; meeting it again ends the walk.
            if (bouncedTop) break;
            d.y = -d.y;
            bouncedTop = true;
            ++out.bounces;
        } else if (reachesWall(path, walls, p, d)) {
            // Only side walls get here, as the top is handled above. In a corner the top turns
            // first and the side on the next advance.
            d.x = -d.x;
            ++out.bounces;
        }
        // Near a wall the point creeps by single pixels, so it turns at the wall instead of up to
        // a whole step beyond it.
        if (reachesWall(path, walls, p + d * float(kStep), d)) {
            for (int i = 0; i < kStep; ++i) {
                p += d;
                if (reachesWall(path, walls, p, d)) break;
            }
        } else {
            p += d * float(kStep);
        }
        // Counted in advances, not pixels, so a step cut short at a wall brings dots closer
        // together.
        if (advance % kDotEvery == 0) out.dots.push_back({p, out.bounces});
    }
    out.end = p;
    return out;
}

// Grows the pool up to `index`; null means a sprite could not be made, and initLine then stops
// placing dots.
line* lineNode::dotAt(size_t index) {
    while (dots_.size() <= index) {
        eng::RefPtr<line> dot = line::create();
        if (!dot) return nullptr;
        addChild(dot);
        dots_.push_back(dot);
    }
    return dots_[index].get();
}

void lineNode::initLine(GameScene& scene, eng::Vec2) {
    // The new line may have fewer dots than the last, so all are hidden first.
    for (const eng::RefPtr<line>& dot : dots_) dot->setVisible(false);
    setVisible(true);
    shown = true;
    // Cleared before the walk, so a line that meets nothing leaves no old target behind.
    scene.clearAimTarget();
    setLocalZOrder(scene.isPlayRunning() ? kLineZRunning : kLineZOpening);
    last_ = walk(scene.aimPath());
    const bool assist = scene.startState().aimAssist;
    const int type = line::typeFor(scene.aimState().touchKind, assist);
    int afterBounce = 0;
    for (size_t i = 0; i < last_.dots.size(); ++i) {
        line* dot = dotAt(i);
        if (!dot) break;
        dot->change_type(type);
        dot->setPosition(last_.dots[i].at);
        const bool beyondBounce = last_.dots[i].bouncesBefore > 0;
        // The counter advances only for dots past a bounce and without the assist; if
        // kDotsAfterBounce were 3, the first three of them would show.
        dot->setVisible(assist || !beyondBounce || afterBounce++ < kDotsAfterBounce);
    }
    if (last_.target) scene.aimReached(*last_.target);
}

// Walks afresh without touching the drawn line or the scene's target.
eng::Vec2 lineNode::getLineEndPos(GameScene& scene, eng::Vec2) { return walk(scene.aimPath()).end; }

void lineNode::delete_line() {
    setVisible(false);
    shown = false;
}

// Counts the dots' own flags, which delete_line leaves set when it hides the node.
int lineNode::visibleDots() const {
    int n = 0;
    for (const eng::RefPtr<line>& dot : dots_) n += dot->isVisible() ? 1 : 0;
    return n;
}

void GameScene::init_line_node() {
    aim_.dots = lineNode::create();
    addChild(aim_.dots, kLineZOpening);
}
