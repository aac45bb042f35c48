#include "engine/ui/UiSystem.h"

#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Material.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "engine/ui/FlexLayout.h"
#include "engine/ui/StyleCascade.h"
#include "engine/ui/UiDocument.h"

#include <algorithm>
#include <map>
#include <set>

namespace engine::ui {

namespace {

std::vector<UiSystem*>& Instances() {
    static std::vector<UiSystem*> instances;
    return instances;
}

// Background pictures by address, decoded once; a missing one is reported once.
std::shared_ptr<const render::Texture> BackgroundTexture(const std::string& address) {
    static std::map<std::string, std::shared_ptr<const render::Texture>, std::less<>> cache;
    auto it = cache.find(address);
    if (it != cache.end()) return it->second;
    std::shared_ptr<const render::Texture> texture;
    auto handle = Assets::LoadNow<TextureAsset>(address);
    if (auto picture = handle.Result())
        texture =
            render::Texture::FromTopDown(picture->Width(), picture->Height(), picture->Pixels(), address);
    else
        Log::Warning("UI background image '" + address + "' could not be loaded: " + handle.Error());
    cache.emplace(address, texture);
    return texture;
}

Rect Scaled(const Rect& r, float s) {
    return {r.x * s, r.y * s, r.width * s, r.height * s};
}

void PaintElement(const Element& element, DrawList& list, float scale) {
    const ComputedStyle& style = element.Resolved();
    if (element.Display() == DisplayMode::None) return;
    const Rect box = Scaled(element.LayoutRect(), scale);

    const float tx = style.translate.x.Resolve(element.LayoutRect().width, 0.0f) * scale;
    const float ty = style.translate.y.Resolve(element.LayoutRect().height, 0.0f) * scale;
    const bool transformed =
        tx != 0.0f || ty != 0.0f || style.rotate != 0.0f || style.scale.x != 1.0f || style.scale.y != 1.0f;
    if (transformed)
        list.PushTransform(Affine2::About({box.x + box.width / 2.0f, box.y + box.height / 2.0f}, {tx, ty},
                                          style.rotate, {style.scale.x, style.scale.y}));
    const float opacity = std::clamp(style.opacity, 0.0f, 1.0f);
    const bool faded = opacity < 1.0f;
    if (faded) list.PushOpacity(opacity);

    if (element.IsVisible()) {
        const CornerRadii radii{style.borderTopLeftRadius * scale, style.borderTopRightRadius * scale,
                                style.borderBottomRightRadius * scale, style.borderBottomLeftRadius * scale};
        if (style.backgroundColor.a > 0.0f) list.FillRect(box, style.backgroundColor, radii);
        if (element.HasBackgroundTexture()) {
            if (const auto& texture = element.BackgroundTexture()) list.DrawImage(box, texture);
        } else if (!style.backgroundImage.empty()) {
            if (auto texture = BackgroundTexture(style.backgroundImage)) list.DrawImage(box, texture);
        }
        const SideWidths widths{style.borderLeftWidth * scale, style.borderTopWidth * scale,
                                style.borderRightWidth * scale, style.borderBottomWidth * scale};
        if (widths.left > 0.0f || widths.top > 0.0f || widths.right > 0.0f || widths.bottom > 0.0f)
            list.DrawBorder(box, widths,
                            {style.borderLeftColor, style.borderTopColor, style.borderRightColor,
                             style.borderBottomColor},
                            radii);
        element.PaintContent(list, Scaled(FlexLayout::ContentBox(element), scale), scale);
    }

    const bool clip = style.overflow == Overflow::Hidden;
    if (clip) list.PushClip(box);
    for (const auto& child : element.Children())
        PaintElement(*child, list, scale);
    if (clip) list.PopClip();
    if (faded) list.PopOpacity();
    if (transformed) list.PopTransform();
}

} // namespace

void PaintTree(const Element& root, DrawList& list, float scale) {
    PaintElement(root, list, scale);
}

UiSystem::UiSystem(World& world, render::RenderSystem* renderer, input::InputSystem* input)
    : _world(&world), _renderer(renderer), _input(input) {
    world.AddSystem(*this);
    Instances().push_back(this);
    if (_renderer)
        _renderer->SetOverlaySource([this](render::OverlayBatch& batch, int width, int height) {
            if (_paintsHeadless || !_world->GetBackend().Headless()) Paint(batch, width, height);
        });
}

UiSystem::~UiSystem() {
    if (_renderer) _renderer->SetOverlaySource(nullptr);
    _world->RemoveSystem(*this);
    auto& instances = Instances();
    instances.erase(std::remove(instances.begin(), instances.end(), this), instances.end());
}

namespace {
UiSystem::DocumentList& Documents() {
    static UiSystem::DocumentList documents;
    return documents;
}
} // namespace

const UiSystem::DocumentList& UiSystem::EnabledDocuments() {
    return Documents();
}

void UiSystem::EnterDocument(UiDocument& document) {
    Documents().push_back(&document);
}

void UiSystem::LeaveDocument(UiDocument& document) {
    auto& documents = Documents();
    documents.erase(std::remove(documents.begin(), documents.end(), &document), documents.end());
}

UiSystem* UiSystem::Current() {
    const auto& instances = Instances();
    return instances.empty() ? nullptr : instances.back();
}

void UiSystem::SetWindowSize(int width, int height) {
    _windowSizeFixed = true;
    if (width == _windowWidth && height == _windowHeight) return;
    _windowWidth = width;
    _windowHeight = height;
    _layoutDirty = true;
}

void UiSystem::Collect() {
    // Steady frames allocate nothing here: the scratch lists keep their storage.
    _found.clear();
    for (UiDocument* document : EnabledDocuments())
        if (&document->Owner().GetWorld() == _world) _found.push_back(document);
    // An insertion sort: stable like std::stable_sort, but without its scratch buffer.
    for (std::size_t i = 1; i < _found.size(); ++i)
        for (std::size_t j = i; j > 0 && _found[j - 1]->sortOrder > _found[j]->sortOrder; --j)
            std::swap(_found[j - 1], _found[j]);
    bool same = _found.size() == _documents.size();
    for (std::size_t i = 0; same && i < _found.size(); ++i)
        same = _documents[i].document == _found[i] && _documents[i].root == _found[i]->Root();
    if (same) return;

    std::vector<DocumentState> next;
    next.reserve(_found.size());
    for (UiDocument* document : _found) {
        auto old = std::find_if(_documents.begin(), _documents.end(), [&](const DocumentState& s) {
            return s.document == document && s.root == document->Root();
        });
        if (old != _documents.end())
            next.push_back(std::move(*old));
        else
            next.push_back({document, document->Root(), std::make_unique<PointerRouter>(document->Root())});
    }
    _documents = std::move(next);
    _layoutDirty = true;
}

void UiSystem::Update(float seconds) {
    if (!_windowSizeFixed) {
        int width = 0;
        int height = 0;
        try {
            width = render::Screen::Current().Width();
            height = render::Screen::Current().Height();
        } catch (const std::exception&) {
        }
        if (width != _windowWidth || height != _windowHeight) {
            _windowWidth = width;
            _windowHeight = height;
            _layoutDirty = true;
        }
    }
    const int width = _windowWidth > 0 ? _windowWidth : 540;
    const int height = _windowHeight > 0 ? _windowHeight : 960;
    _scale = static_cast<float>(std::min(width, height)) / FlexLayout::ReferenceWidth;
    _panelWidth = static_cast<float>(width) / _scale;
    _panelHeight = static_cast<float>(height) / _scale;

    Collect();
    if (_layoutDirty || Element::Revision() != _revision) {
        _revision = Element::Revision();
        _layoutDirty = false;
        for (DocumentState& state : _documents) {
            StyleCascade::Restyle(*state.root);
            FlexLayout::Solve(*state.root, _panelWidth, _panelHeight);
        }
        // Laying out must not count as a change, or every frame would redo it.
        _revision = Element::Revision();
    }
    if (seconds > 0.0f)
        for (DocumentState& state : _documents)
            StyleCascade::Advance(*state.root, seconds);
}

void UiSystem::OnEvents(World&) {
    if (_input == nullptr) return;
    const auto& records = _input->FramePointerRecords();
    if (records.empty()) return;
    Update();
    const float windowHeight = static_cast<float>(_windowHeight > 0 ? _windowHeight : 960);
    for (const input::PointerRecord& record : records) {
        // Input points have their origin at the bottom-left; the panel's is at the top-left.
        const Vector2 point{record.position.x / _scale, (windowHeight - record.position.y) / _scale};
        switch (record.kind) {
        case input::PointerRecord::Kind::Down:
            PointerDown(point);
            break;
        case input::PointerRecord::Kind::Up:
            PointerUp(point);
            break;
        case input::PointerRecord::Kind::Move:
            PointerMove(point);
            break;
        case input::PointerRecord::Kind::Wheel:
            PointerWheel(point, record.wheel);
            break;
        }
        // A handler may have changed the pages; the next event must see the new layout.
        Update();
    }
}

void UiSystem::OnRender(World& world) {
    if (_updatedFrame == world.Time().frameCount) return;
    _updatedFrame = world.Time().frameCount;
    Update(world.Time().unscaledFrameTime);
}

UiSystem::DocumentState* UiSystem::Target(Vector2 point) {
    if (_pressedRoot != nullptr)
        for (DocumentState& state : _documents)
            if (state.root.get() == _pressedRoot) return &state;
    for (auto it = _documents.rbegin(); it != _documents.rend(); ++it)
        if (PickElement(*it->root, point.x, point.y)) return &*it;
    return nullptr;
}

void UiSystem::PointerDown(Vector2 point) {
    Update();
    DocumentState* target = Target(point);
    if (target == nullptr) return;
    _pressedRoot = target->root.get();
    target->router->PointerDown(point.x, point.y);
}

void UiSystem::PointerUp(Vector2 point) {
    Update();
    DocumentState* target = Target(point);
    _pressedRoot = nullptr;
    if (target != nullptr) target->router->PointerUp(point.x, point.y);
}

void UiSystem::PointerMove(Vector2 point) {
    Update();
    DocumentState* target = Target(point);
    for (DocumentState& state : _documents) {
        if (&state == target)
            state.router->PointerMove(point.x, point.y);
        else if (state.router->Hovered())
            state.router->PointerMove(-1.0e9f, -1.0e9f); // the pointer left this page
    }
}

void UiSystem::PointerWheel(Vector2 point, float delta) {
    Update();
    if (DocumentState* target = Target(point)) target->router->PointerWheel(point.x, point.y, delta);
}

void UiSystem::Paint(render::OverlayBatch& batch, int width, int height) {
    if (!_windowSizeFixed && (width != _windowWidth || height != _windowHeight)) {
        _windowWidth = width;
        _windowHeight = height;
        _layoutDirty = true;
    }
    if (_updatedFrame != _world->Time().frameCount) {
        _updatedFrame = _world->Time().frameCount;
        Update(_world->Time().unscaledFrameTime);
    } else {
        Update();
    }
    _drawList.Begin(batch);
    for (const DocumentState& state : _documents)
        PaintTree(*state.root, _drawList, _scale);
}

} // namespace engine::ui
