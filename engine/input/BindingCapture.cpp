/*
 * Runs a rebinding as a small state machine. Start puts the capture on the running list, Offer
 * gathers pressed controls as candidates, and Decide, called at once or from Tick after the wait,
 * may lead to Accept or Cancel, which leave the list through Stop before they call a handler. The
 * captures share two lists: raw pointers to the live ones, and strong references to the running
 * ones. A capture must be owned by a shared_ptr, as Start calls shared_from_this.
 */
#include "engine/input/BindingCapture.h"

#include "engine/input/ActionMap.h"

#include <algorithm>
#include <stdexcept>

namespace engine::input {

namespace {

// Main thread only. Every live capture (so that a map going away can dispose its own), and the
// running ones, held strongly so that a handler may drop the last outside reference.
std::vector<BindingCapture*>& Live() {
    static std::vector<BindingCapture*> captures;
    return captures;
}

std::vector<std::shared_ptr<BindingCapture>>& RunningList() {
    static std::vector<std::shared_ptr<BindingCapture>> captures;
    return captures;
}

// A frame's real time is summed in double; a wait that equals whole frames must not slip by one.
constexpr double kTimeSlack = 1e-9;

} // namespace

std::shared_ptr<BindingCapture> BindingCapture::For(Action& action) {
    return std::shared_ptr<BindingCapture>(new BindingCapture(action));
}

BindingCapture::BindingCapture(Action& action) : _action(&action) {
    Live().push_back(this);
}

BindingCapture::~BindingCapture() {
    auto& live = Live();
    live.erase(std::remove(live.begin(), live.end(), this), live.end());
}

BindingCapture& BindingCapture::SetTargetBinding(int index) {
    _target = index;
    return *this;
}

BindingCapture& BindingCapture::ExcludeControls(std::string pathPrefix) {
    _excluded.push_back(std::move(pathPrefix));
    return *this;
}

BindingCapture& BindingCapture::SetCancelPath(std::string bindingPath) {
    _cancelPath = std::move(bindingPath);
    return *this;
}

BindingCapture& BindingCapture::WaitForBetterMatch(double seconds) {
    // A negative wait or a NaN fails the comparison and becomes 0, which decides at once.
    _wait = seconds > 0.0 ? seconds : 0.0;
    return *this;
}

BindingCapture& BindingCapture::SetCandidateHandler(Handler handler) {
    _onCandidates = std::move(handler);
    return *this;
}

BindingCapture& BindingCapture::SetCompletedHandler(Handler handler) {
    _onCompleted = std::move(handler);
    return *this;
}

BindingCapture& BindingCapture::SetCancelledHandler(Handler handler) {
    _onCancelled = std::move(handler);
    return *this;
}

void BindingCapture::Start() {
    if (_state == CaptureState::Disposed) throw std::logic_error("The rebinding was disposed.");
    if (_state == CaptureState::Running) return;
    // Called only for its check: a bad index throws here, before the old candidates or the state
    // are touched.
    _action->BindingAt(_target);
    _candidates.clear();
    _deciding = false;
    _state = CaptureState::Running;
    RunningList().push_back(shared_from_this());
}

void BindingCapture::Accept() {
    if (_state != CaptureState::Running) return;
    if (_candidates.empty()) throw std::logic_error("The rebinding has no control to accept.");
    // Done while the capture still runs, so if this throws, the capture goes on listening and no
    // completed handler is called.
    _action->SetOverride(_target, _candidates.front().BindingPath());
    // Stop drops the running list's reference, which may be the last; this one keeps the object
    // alive until the handler returns.
    const auto keepAlive = shared_from_this();
    Stop(CaptureState::Completed);
    // Called through a copy, since the handler may call Dispose, which empties the member during
    // the call.
    if (Handler handler = _onCompleted) handler(*this);
}

void BindingCapture::Cancel() {
    if (_state != CaptureState::Running) return;
    const auto keepAlive = shared_from_this();
    Stop(CaptureState::Cancelled);
    if (Handler handler = _onCancelled) handler(*this);
}

void BindingCapture::Dispose() {
    if (_state == CaptureState::Disposed) return;
    const auto keepAlive = weak_from_this().lock();
    Stop(CaptureState::Disposed);
    // Handlers often hold the capture's owner; letting them go breaks that cycle.
    _onCandidates = nullptr;
    _onCompleted = nullptr;
    _onCancelled = nullptr;
    _candidates.clear();
}

std::vector<std::shared_ptr<BindingCapture>> BindingCapture::RunningCaptures() {
    // The copy holds its own references, so a caller can walk it while handlers start or end
    // captures.
    return RunningList();
}

void BindingCapture::DropCapturesOf(const ActionMap& map) {
    const std::vector<BindingCapture*> live = Live();
    for (BindingCapture* capture : live)
        if (capture->_action && &capture->_action->Map() == &map) {
            capture->Dispose();
            capture->_action = nullptr;
        }
}

bool BindingCapture::Offer(const Control& control, double realNow) {
    if (_state != CaptureState::Running) return false;
    const std::string path = control.BindingPath();
    // Tested before the exclusions, so with "<Keyboard>" excluded "<Keyboard>/escape" can still
    // cancel.
    if (!_cancelPath.empty() && EqualsIgnoreAsciiCase(path, _cancelPath)) {
        Cancel();
        return true;
    }
    for (const std::string& prefix : _excluded)
        if (StartsWithIgnoreAsciiCase(path, prefix)) return false;
    // A control pressed again keeps its first place and is not listed twice, but the press still
    // restarts the wait.
    if (std::find(_candidates.begin(), _candidates.end(), control) == _candidates.end())
        _candidates.push_back(control);
    _deciding = true;
    _lastCandidateTime = realNow;
    if (_wait <= 0.0) Decide();
    return true;
}

void BindingCapture::Tick(double realNow) {
    // With a wait of 0.5 and the last candidate at 2.0, the first tick at 2.5 decides, even if
    // rounding left the sum a hair below 2.5.
    if (_state == CaptureState::Running && _deciding && realNow - _lastCandidateTime + kTimeSlack >= _wait)
        Decide();
}

void BindingCapture::Decide() {
    _deciding = false;
    const auto keepAlive = shared_from_this();
    if (!_onCandidates) {
        Accept();
        return;
    }
    Handler handler = _onCandidates;
    handler(*this);
    // Still running means the handler neither accepted nor cancelled. The flag was cleared before
    // the call, so if it is set now, a candidate came in meanwhile and the list must stay for its
    // decision.
    if (_state == CaptureState::Running && !_deciding) _candidates.clear();
}

void BindingCapture::Stop(CaptureState end) {
    _state = end;
    _deciding = false;
    auto& running = RunningList();
    running.erase(std::remove_if(running.begin(), running.end(),
                                 [this](const std::shared_ptr<BindingCapture>& capture) {
                                     return capture.get() == this;
                                 }),
                  running.end());
}

} // namespace engine::input
