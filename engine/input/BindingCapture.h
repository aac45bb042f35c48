#pragma once
// Interactive rebinding: waits for the player to press a control and puts it on one binding of
// an action as an override path.
//
//   auto capture = BindingCapture::For(action);
//   capture->SetTargetBinding(index).ExcludeControls("<Mouse>").SetCancelPath("<Keyboard>/escape")
//       .WaitForBetterMatch(0.01).SetCompletedHandler(done).SetCancelledHandler(gone);
//   capture->Start();
//
// While it runs, every control that goes down (keys, mouse buttons, a touch) is offered to it
// first. The cancelling control cancels it; a control under an excluded prefix is left alone
// (it reaches the actions as usual); any other becomes a candidate, and the press is taken: no
// action hears it. Once no new candidate came for the wait (real time), the candidate handler
// sees the candidates, in the order they were pressed, and accepts (the first) or cancels;
// without a handler the first is accepted. A handler that does neither drops the candidates and
// the capture listens on.
// Handlers run inside the input system's step, or inside the call that caused them.

#include "engine/input/Action.h"
#include "engine/input/Controls.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine::input {

class ActionMap;

enum class CaptureState { Idle, Running, Completed, Cancelled, Disposed };

class BindingCapture : public std::enable_shared_from_this<BindingCapture> {
public:
    using Handler = std::function<void(BindingCapture&)>;

    // A new idle capture for a binding of the action; it must not outlive the action's asset
    // (destroying the asset disposes it).
    static std::shared_ptr<BindingCapture> For(Action& action);
    ~BindingCapture();
    BindingCapture(const BindingCapture&) = delete;
    BindingCapture& operator=(const BindingCapture&) = delete;

    // The binding that receives the override.
    BindingCapture& SetTargetBinding(int index);
    // Leaves alone every control whose binding path starts with the prefix ("<Mouse>").
    BindingCapture& ExcludeControls(std::string pathPrefix);
    // The control that cancels the capture ("<Keyboard>/escape").
    BindingCapture& SetCancelPath(std::string bindingPath);
    // Real seconds to wait after a candidate for a better one (0: decide at once).
    BindingCapture& WaitForBetterMatch(double seconds);
    // Decides on the candidates once the wait is over.
    BindingCapture& SetCandidateHandler(Handler handler);
    // Runs after the override was put on the binding.
    BindingCapture& SetCompletedHandler(Handler handler);
    // Runs after a cancel.
    BindingCapture& SetCancelledHandler(Handler handler);

    // Starts listening; throws std::out_of_range for a bad target and std::logic_error once
    // disposed. Starting again after an end begins afresh.
    void Start();
    // Puts the first candidate on the target binding and completes; throws std::logic_error without
    // a candidate. Does nothing unless running.
    void Accept();
    // Ends without a change. Does nothing unless running.
    void Cancel();
    // Stops listening without any handler and lets the handlers go; for good.
    void Dispose();

    // The action being rebound.
    Action& GetAction() const { return *_action; }
    // The target binding's index (-1 until set).
    int TargetBinding() const { return _target; }
    // The controls pressed since the last decision, in order; each shows its path as
    // "/Keyboard/a".
    const std::vector<Control>& CandidateControls() const { return _candidates; }
    // Where the capture stands.
    CaptureState State() const { return _state; }
    // True while it listens.
    bool Running() const { return _state == CaptureState::Running; }

    // The running captures, in the order they started (the input system offers controls to them).
    static std::vector<std::shared_ptr<BindingCapture>> RunningCaptures();
    // Disposes every capture of the map's actions (the map is going away).
    static void DropCapturesOf(const ActionMap& map);

private:
    friend class InputSystem;

    explicit BindingCapture(Action& action);

    // A control went down at this real time; true when the capture takes the press.
    bool Offer(const Control& control, double realNow);
    // Real time passed; decides once the wait after the last candidate is over.
    void Tick(double realNow);
    // Hands the candidates to the handler, or accepts the first.
    void Decide();
    // Leaves the running list and records how it ended.
    void Stop(CaptureState end);

    Action* _action;
    int _target = -1;
    std::vector<std::string> _excluded;
    std::string _cancelPath;
    double _wait = 0.0;
    Handler _onCandidates;
    Handler _onCompleted;
    Handler _onCancelled;
    std::vector<Control> _candidates;
    bool _deciding = false; // a candidate waits for its decision
    double _lastCandidateTime = 0.0;
    CaptureState _state = CaptureState::Idle;
};

} // namespace engine::input
