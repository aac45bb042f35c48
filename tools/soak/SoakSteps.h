#pragma once
// One soak cycle through the "Game" scene, driven the way a player drives it apart from the
// auto-play: a purchase in the cave, a photo in portrait mode, a run, deaths by stamina and by a fall, the death page's
// Continue (through the advert stand-in), Try again and Go home. Steps the world itself; main
// thread only.

#include <filesystem>
#include <functional>
#include <string>

namespace engine {
class World;
} // namespace engine

namespace soak {

class Steps {
public:
    // album: the folder the photos land in.
    Steps(engine::World& world, std::filesystem::path album) : _world(world), _album(std::move(album)) {}

    // Plays one cycle; false (with LastProblem) when a step did not come within its frames.
    bool Cycle();
    // What the last failed step waited for.
    const std::string& LastProblem() const { return _problem; }
    // The counts so far, as one line.
    std::string Totals() const;

private:
    // Steps until the condition holds; false after `frames` frames without it.
    bool StepUntil(const std::function<bool()>& condition, int frames, const std::string& what);
    void StepFrames(int frames);
    bool StartRun();
    bool RunThenDie(bool byFall);
    bool PressOnDeathPage(const char* button, const std::function<bool()>& done);
    bool RunGoesOn();
    bool BackToCave();
    void Shop();
    bool Photo();
    int PhotosInAlbum() const;

    engine::World& _world;
    std::filesystem::path _album;
    std::string _problem;
    int _photos = 0;
    int _runs = 0, _deaths = 0, _continues = 0, _restarts = 0, _returns = 0, _purchases = 0;
    bool _dead = false;
    bool _subscribed = false;
};

} // namespace soak
