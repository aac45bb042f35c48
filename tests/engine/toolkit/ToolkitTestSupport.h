#pragma once
// Actions for the toolkit tests: one that notes itself in a journal, one that fails.

#include "engine/core/SceneObject.h"
#include "engine/toolkit/Action.h"

#include <stdexcept>
#include <string>
#include <vector>

namespace engine::toolkit::testsupport {

// Appends its label to the journal, with ":" and the instigator's name when there is one.
class NoteAction : public Action {
public:
    NoteAction(std::vector<std::string>& journal, std::string label)
        : _journal(journal), _label(std::move(label)) {}
    void Execute(SceneObject* instigator) override {
        _journal.push_back(instigator ? _label + ":" + instigator->Name() : _label);
    }

private:
    std::vector<std::string>& _journal;
    std::string _label;
};

// Always throws with the given message.
class FailingAction : public Action {
public:
    explicit FailingAction(std::string message) : _message(std::move(message)) {}
    void Execute(SceneObject*) override { throw std::runtime_error(_message); }

private:
    std::string _message;
};

// The journal's entries joined by single spaces.
inline std::string Join(const std::vector<std::string>& items) {
    std::string out;
    for (const std::string& item : items)
        out += (out.empty() ? "" : " ") + item;
    return out;
}

} // namespace engine::toolkit::testsupport
