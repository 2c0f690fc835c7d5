#include "LevelScene.h"

#include "RealScene.h"
#include "toys/Ball.h"
#include "toys/Collector.h"
#include "toys/Distributor.h"
#include "toys/Funnel.h"
#include "toys/Join.h"
#include "toys/ToyManager.h"
#include "toys/Track.h"

namespace {

Toy* createToy(const tolvar::LevelToy& t)
{
    switch (t.type) {
    case ToyFunnel: {
        Funnel* f = new Funnel();
        return f->create() ? f : (delete f, nullptr);
    }
    case ToyDistributor: {
        Distributor* d = new Distributor();
        d->ballColor = t.color;
        return d->create() ? d : (delete d, nullptr);
    }
    case ToyCollector: {
        Collector* c = new Collector();
        for (int colour : t.slots)
            c->addSlot(colour);
        return c->create() ? c : (delete c, nullptr);
    }
    case ToyTrack: {
        Track* k = new Track();
        return k->create(t.kind, t.orientation) ? k : (delete k, nullptr);
    }
    case ToyJoin: {
        Join* j = new Join();
        return j->create(t.kind, t.orientation) ? j : (delete j, nullptr);
    }
    default: return nullptr;
    }
}

// The distributor's column, filled as the loader fills it.
void fillColumn(RealScene& scene, Distributor* d, int count)
{
    for (int i = 0; i < count; ++i) {
        Ball* ball = new Ball();
        if (!ball->create()) {
            scene.toys->deleteToy(ball);
            continue;
        }
        ball->setColor(d->ballColor);
        scene.toys->add(ball);
        d->column.push_back(ball);
        ++d->ballCount;
    }
    d->initialBallCount = count;
}

}  // namespace

bool LevelScene::build(RealScene& scene, const std::string& path)
{
    if (!tolvar::readLevelFile(path, description, tolvar::quietLog()) || description.skipped)
        return false;
    for (const tolvar::LevelToy& t : description.toys) {
        Toy* toy = createToy(t);
        if (!toy)
            return false;
        toy->setPosition(t.position, true);
        scene.toys->add(toy);
        if (t.type == ToyFunnel)
            funnels.push_back(static_cast<Funnel*>(toy));
        if (t.type == ToyCollector)
            collectors.push_back(static_cast<Collector*>(toy));
        if (t.type == ToyDistributor) {
            Distributor* d = static_cast<Distributor*>(toy);
            fillColumn(scene, d, t.ballCount);
            d->stackBalls();
            d->addBodiesToWorld();
            d->releaseBall();
            distributors.push_back(d);
        }
    }
    return true;
}
