#pragma once
// The handler lists controls raise (clicks, value changes): outside code adds and removes handlers
// by id, only the owning control raises. A raise walks a snapshot, so handlers may add, remove or
// even destroy the control; a failing handler is logged and the others still run.

#include "engine/core/Log.h"

#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace engine::ui {

// Identifies one handler added to a control's list.
using ControlHandlerId = std::uint64_t;

// What a value-changed handler is told.
template <class T> struct ValueChange {
    T previous;
    T value;
};

template <class Owner, class... Args> class ControlEvent {
public:
    using Handler = std::function<void(Args...)>;

    // Adds a handler; the id removes it again. An empty function is refused (id 0).
    ControlHandlerId Add(Handler handler) {
        if (!handler) return 0;
        const ControlHandlerId id = _nextId++;
        _entries.push_back({id, std::make_shared<Handler>(std::move(handler))});
        return id;
    }
    // Removes a handler; false when the id is not in the list.
    bool Remove(ControlHandlerId id) {
        for (auto it = _entries.begin(); it != _entries.end(); ++it)
            if (it->id == id) {
                _entries.erase(it);
                return true;
            }
        return false;
    }
    // How many handlers are in the list.
    std::size_t Count() const { return _entries.size(); }

private:
    friend Owner;

    struct Entry {
        ControlHandlerId id;
        std::shared_ptr<Handler> handler;
    };

    // Runs every handler in the order added, each failure logged with the owner's name.
    void Raise(const std::string& ownerName, Args... args) const {
        std::vector<std::shared_ptr<Handler>> snapshot;
        snapshot.reserve(_entries.size());
        for (const Entry& e : _entries)
            snapshot.push_back(e.handler);
        for (const auto& handler : snapshot) {
            try {
                (*handler)(args...);
            } catch (const std::exception& error) {
                Log::Error("UI handler on '" + ownerName + "' failed: " + error.what());
            } catch (...) {
                Log::Error("UI handler on '" + ownerName + "' failed");
            }
        }
    }

    std::vector<Entry> _entries;
    ControlHandlerId _nextId = 1;
};

} // namespace engine::ui
