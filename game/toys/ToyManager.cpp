#include "ToyManager.h"

#include "Ball.h"
#include "Toy.h"
#include "Types.h"

namespace {

// Touching boxes overlap.
bool overlaps(const irr::core::aabbox3df& a, const irr::core::aabbox3df& b)
{
    return a.MaxEdge.X >= b.MinEdge.X && a.MinEdge.X <= b.MaxEdge.X && a.MaxEdge.Y >= b.MinEdge.Y &&
           a.MinEdge.Y <= b.MaxEdge.Y && a.MaxEdge.Z >= b.MinEdge.Z && a.MinEdge.Z <= b.MaxEdge.Z;
}

const irr::f32 NearToyMargin = 1.f;

}  // namespace

ToyManager::~ToyManager() { clear(); }

bool ToyManager::add(Toy* toy)
{
    if (toy->type == ToyBall)
        balls.push_back(toy);
    else
        toys.push_back(toy);
    return true;
}

void ToyManager::deleteToy(Toy* toy) { delete toy; }

void ToyManager::remove(Toy* toy)
{
    if (!toy)
        return;
    std::vector<Toy*>& list = toy->type == ToyBall ? balls : toys;
    for (size_t i = 0; i < list.size(); ++i) {
        if (list[i]->id == toy->id) {
            Toy* found = list[i];
            list.erase(list.begin() + i);
            deleteToy(found);
            return;
        }
    }
}

void ToyManager::clear()
{
    for (Toy* toy : toys)
        deleteToy(toy);
    toys.clear();
    for (Toy* ball : balls)
        deleteToy(ball);
    balls.clear();
}

void ToyManager::update(irr::u32 nowMs)
{
    // By index: a toy's update (the clone) may append balls, which are then
    // updated and tested in the same frame.
    for (size_t i = 0; i < toys.size(); ++i)
        toys[i]->update(nowMs);
    for (size_t i = 0; i < balls.size(); ++i) {
        Toy* ball = balls[i];
        ball->update(nowMs);
        testBallAgainstToys(ball);
    }
}

void ToyManager::testBallAgainstToys(Toy* ball)
{
    Ball* b = static_cast<Ball*>(ball);
    // A ball that has left play is not tested for entering, but it must
    // still leave the toys it was inside, or they would hold it for ever (a
    // funnel would stay occupied): geometrically while it is still in the
    // scene (a collected ball resting in a collector stays inside it), and
    // everywhere once it is gone from the world (lost or exploded).
    const bool vanished = !b->inPlay && b->state == BallGone && !b->bodiesInWorld;
    // Only a ball in play enters a toy, so one never seen in play has none
    // to leave: the balls waiting in the distributors cost nothing here.
    if (b->inPlay)
        b->seenInPlay = 1;
    else if (!b->seenInPlay)
        return;
    for (size_t t = 0; t < toys.size(); ++t) {
        Toy* toy = toys[t];
        irr::core::aabbox3df grown = toy->box;
        grown.MinEdge -= irr::core::vector3df(NearToyMargin, NearToyMargin, NearToyMargin);
        grown.MaxEdge += irr::core::vector3df(NearToyMargin, NearToyMargin, NearToyMargin);
        if (!vanished && overlaps(ball->box, grown)) {
            if (b->inPlay)
                toy->ballInside(ball);
        } else {
            toy->ballOutside(ball);
        }
    }
}

bool ToyManager::findById(irr::s32 id, Toy*& out) const
{
    for (Toy* toy : toys) {
        if (toy->id == id) {
            out = toy;
            return true;
        }
    }
    for (Toy* ball : balls) {
        if (ball->id == id) {
            out = ball;
            return true;
        }
    }
    return false;
}
