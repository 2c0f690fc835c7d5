#pragma once
// Owns every toy and ball of the running level: updates them each frame,
// tells each toy when a ball in play comes within 1.0 of its box or leaves
// it, finds toys by id for the mouse pick and deletes them.
#include <vector>
#include <irrlicht.h>

class Toy;

class ToyManager {
public:
    ToyManager() = default;
    ~ToyManager();
    ToyManager(const ToyManager&) = delete;
    ToyManager& operator=(const ToyManager&) = delete;

    bool add(Toy* toy);
    // Deletes the toy through its virtual destructor.
    void deleteToy(Toy* toy);
    // Deletes the toy when it is in its list; else does nothing.
    void remove(Toy* toy);
    void clear();
    void update(irr::u32 nowMs);
    bool findById(irr::s32 id, Toy*& out) const;

    std::vector<Toy*> toys;
    std::vector<Toy*> balls;

private:
    void testBallAgainstToys(Toy* ball);
};
