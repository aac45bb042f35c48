#pragma once
// The page host: a scene component on the object of one UI document. It finds the document's
// five named roots on every enable, clones page layouts into the page root (home pages) or the
// second root (overlay pages) and owns the named-state machine whose states show the pages.
// The menus read its public fields directly. Lives with the scene; main thread only; everything
// runs in the component's steps or in the menus' calls from state actions.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/toolkit/StateMachine.h"
#include "engine/ui/Element.h"
#include "engine/ui/LayoutDocument.h"
#include "engine/ui/UiDocument.h"
#include "game/foundation/framework/NoiseSettings.h"

#include <memory>
#include <vector>

namespace UI {

class UIBaseController : public engine::Component {
    ENGINE_TYPE_NAME("UI.UIBaseController")

public:
    // The document whose root holds every root below (editor-set, else the own object's).
    engine::Ref<engine::ui::UiDocument> uiDocument;
    // The states of this controller's pages (editor-set).
    engine::Ref<engine::toolkit::StateMachine> stateMachine;
    // Root for home pages.
    std::shared_ptr<engine::ui::Element> pageRootElement;
    // Found, not used by any page.
    std::shared_ptr<engine::ui::Element> backgroundRootElement;
    // Root for overlay pages.
    std::shared_ptr<engine::ui::Element> secondRootElement;
    // Found, not used by any page.
    std::shared_ptr<engine::ui::Element> thirdRootElement;
    // Hidden whenever the controller is enabled.
    std::shared_ptr<engine::ui::Element> effectsRootElement;

    // The document's root element, or null when no document is set.
    std::shared_ptr<engine::ui::Element> Root() const;

    // Clears the page root, then clones the page into it.
    virtual void NavigateToPage(const engine::ui::LayoutDocument* page);
    // Removes every child of the page root.
    virtual void ClearToPage();
    // Clears the second root, then clones the page into it.
    virtual void NavigateToSecondPage(const engine::ui::LayoutDocument* page);
    // Removes every child of the second root.
    virtual void ClearSecondPage();
    // Goes one page back; each controller says where.
    virtual void NavigateBack() = 0;
    // Two fixed layers of menu noise; nothing calls it.
    virtual std::vector<Vantorel::Api::Utilities::NoiseSettings> GetNoiseSettings();
    // Two fixed layers of run noise; nothing calls it.
    static std::vector<Vantorel::Api::Utilities::NoiseSettings> GetGameNoiseSettings();
    // Empties root, then clones the template into it when one is given.
    static void ClearAndCloneTree(const engine::ui::LayoutDocument* pageTemplate, engine::ui::Element& root);

    // Enters a state of the own machine; nothing without a machine.
    void EnterState(std::string_view name);
    // The current state's name, empty without a machine or state.
    std::string CurrentStateName() const;

protected:
    void CreationStep() override;
    void FirstFrameStep() override;
    void EnableStep() override;
    void DisableStep() override;
};

} // namespace UI
