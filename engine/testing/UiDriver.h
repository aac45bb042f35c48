#pragma once
// Test helper for element trees: lays the tree out, then drives the real pointer router by element
// name (at the centre of the element's laid-out box) or by point, and reads resolved styles.
//
//   engine::testing::UiDriver ui(root);
//   ui.Click("saveButton");
//   EXPECT_EQ(ui.StyleOf("saveButton")->opacity, 0.5f);

#include "engine/ui/PointerRouter.h"

#include <memory>
#include <string_view>

namespace engine::testing {

class UiDriver {
public:
    // Drives the tree under root, laid out in a width x height box (the portrait reference by default).
    explicit UiDriver(std::shared_ptr<ui::Element> root, float width = 1080.0f, float height = 1920.0f);

    // Resolves styles and lays the tree out; every action below does this first.
    void Refresh();
    // The root itself or its first descendant with the name, or null.
    std::shared_ptr<ui::Element> Find(std::string_view name) const;

    // Down and up at the centre of the named element; false (nothing sent) when it is not there.
    bool Click(std::string_view name);
    // Down and up at the centre of an element.
    void Click(const ui::Element& element);
    // Down at the centre of the named element, without the up; false when it is not there.
    bool Press(std::string_view name);
    // Moves the pointer to the centre of the named element (hovering it); false when it is not there.
    bool MoveOver(std::string_view name);
    // The pointer goes down at a point.
    void Down(float x, float y);
    // The pointer comes up at a point.
    void Up(float x, float y);
    // Moves the pointer to a point.
    void MoveTo(float x, float y);
    // Turns the wheel by delta notches at a point.
    void Wheel(float x, float y, float delta);

    // The named element's resolved style, or null when it is not there.
    const ui::ComputedStyle* StyleOf(std::string_view name);
    // The router the driver feeds.
    ui::PointerRouter& Router();

private:
    // Lays the tree out and finds the centre of the named element; false when there is none.
    bool CentreOfNamed(std::string_view name, float& x, float& y);

    std::shared_ptr<ui::Element> _root;
    ui::PointerRouter _router;
    float _width;
    float _height;
};

} // namespace engine::testing
