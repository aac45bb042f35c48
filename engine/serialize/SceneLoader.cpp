/*
 * Loads scenes and template instances by reading their text, parsing it and handing the document
 * to a SceneBuilder. Scene loads end in BuildScene and template loads in BuildTemplate; both build
 * inside a newly opened scene, close it when the build throws, and call Activate only on success.
 * Failures go through Failed, which keeps and logs the line. Loading by name or index depends on
 * the list that ReadSceneList fills, while LoadSceneText does not consult it.
 */
#include "engine/serialize/SceneLoader.h"

#include "engine/core/Log.h"

namespace engine::serialize {

namespace {
SceneLoader* g_current = nullptr;
constexpr const char* SceneListPath = "scenes/list.json";
} // namespace

SceneLoader::SceneLoader(World& world, ContentFiles content)
    : _world(world), _content(std::move(content)), _previous(g_current) {
    // Serves InstantiateTemplate and, through the builder, templates nested in documents, so both
    // follow one address rule. "Templates/Block.json" is read as "assets/Templates/Block.json"; an
    // address that Confined refuses is not read at all. The lambda holds `this`, so it depends on
    // the loader staying at its address.
    _templates = [this](std::string_view address, std::string& text, std::string& label, std::string& error) {
        if (!ContentFiles::Confined(address)) {
            error = "refused address (it leaves the asset folder)";
            return false;
        }
        const std::string relative = "assets/" + std::string(address);
        label = _content.Label(relative);
        return _content.Read(relative, text, error);
    };
    _world.AddSystem(*this);
    g_current = this;
}

SceneLoader::~SceneLoader() {
    _world.RemoveSystem(*this);
    // With nested loaders, ending the inner one makes the outer one current again. A loader that
    // is not current leaves g_current alone.
    if (g_current == this) g_current = _previous;
}

SceneLoader* SceneLoader::Current() {
    return g_current;
}

// Returns false so that a caller can report and leave in one statement; callers that return a
// pointer add ", nullptr".
bool SceneLoader::Failed(std::string line) {
    _lastError = std::move(line);
    Log::Error(_lastError);
    return false;
}

bool SceneLoader::ReadSceneList() {
    const std::string label = _content.Label(SceneListPath);
    std::string text, error;
    if (!_content.Read(SceneListPath, text, error)) return Failed(label + ": " + error);
    Json list;
    if (!ParseContent(text, list, error)) return Failed(label + ": /: " + error);
    if (!list.is_object()) return Failed(label + ": /: expected {\"scenes\": [names]}");
    const auto scenes = list.find("scenes");
    if (scenes == list.end()) return Failed(label + ": /scenes: missing (the list of scene names)");
    if (!scenes->is_array()) return Failed(label + ": /scenes: expected an array of scene names");
    // Collected apart and moved in at the end, so a bad entry leaves the earlier list as it was.
    std::vector<std::string> names;
    for (std::size_t i = 0; i < scenes->size(); ++i) {
        const Json& name = (*scenes)[i];
        if (!name.is_string() || name.get_ref<const std::string&>().empty())
            return Failed(label + ": /scenes/" + std::to_string(i) + ": a scene name is a non-empty text");
        names.push_back(name.get<std::string>());
    }
    _scenes = std::move(names);
    return true;
}

// The position in the list is the scene's index. A name listed twice gives the first: in ["Menu",
// "Level", "Menu"], "Menu" is 0.
std::optional<int> SceneLoader::IndexOf(std::string_view name) const {
    for (std::size_t i = 0; i < _scenes.size(); ++i)
        if (_scenes[i] == name) return static_cast<int>(i);
    return std::nullopt;
}

// The name must be in the list, even if a file for it exists. "Level" is read from
// "scenes/Level.json".
bool SceneLoader::LoadScene(std::string_view name, bool additive) {
    const std::optional<int> index = IndexOf(name);
    if (!index)
        return Failed(_content.Label(SceneListPath) + ": /scenes: no scene '" + std::string(name) + "'");
    const std::string relative = "scenes/" + std::string(name) + ".json";
    std::string text, error;
    if (!_content.Read(relative, text, error)) return Failed(_content.Label(relative) + ": " + error);
    return LoadSceneText(text, _content.Label(relative), std::string(name), *index, additive);
}

bool SceneLoader::LoadScene(int index, bool additive) {
    if (index < 0 || static_cast<std::size_t>(index) >= _scenes.size())
        return Failed(_content.Label(SceneListPath) + ": /scenes/" + std::to_string(index) +
                      ": no scene of index " + std::to_string(index) + " (" + std::to_string(_scenes.size()) +
                      " listed)");
    return LoadScene(std::string_view(_scenes[static_cast<std::size_t>(index)]), additive);
}

// Text that does not parse fails here, before a scene is opened.
bool SceneLoader::LoadSceneText(std::string_view text, const std::string& label, std::string name, int index,
                                bool additive) {
    Json document;
    std::string error;
    if (!ParseContent(text, document, error)) return Failed(label + ": /: " + error);
    return BuildScene(document, label, std::move(name), index, additive);
}

bool SceneLoader::BuildScene(const Json& document, const std::string& label, std::string name, int index,
                             bool additive) {
    Scene& scene = _world.OpenScene(std::move(name), index, additive);
    SceneBuilder builder(_world, _templates);
    try {
        builder.BuildScene(document, label);
    } catch (const LoadError& e) {
        _world.CloseScene(scene);
        return Failed(e.what());
    } catch (const std::exception& e) {
        _world.CloseScene(scene);
        // Unlike a LoadError, other exceptions do not carry the file, so the label is put in
        // front.
        return Failed(label + ": " + e.what());
    }
    // Outside the try: an exception that leaves a creation step is not turned into a failed load
    // here.
    builder.Activate();
    _lastError.clear();
    Log::Info("Scene \"" + scene.Name() + "\" loaded");
    return true;
}

// Only queues. An unknown name shows up as a failure when OnRender gets to it.
void SceneLoader::RequestLoad(std::string name, bool additive) {
    _requests.push_back({std::move(name), additive});
}

void SceneLoader::OnRender(World&) {
    if (_requests.empty()) return;
    // Loads asked for by the scenes loaded here wait for the next frame.
    std::vector<Request> requests;
    // The loop runs over a local list because a load may lead to RequestLoad, and growing the
    // vector being walked would invalidate the iteration. A failed load does not stop those after
    // it.
    requests.swap(_requests);
    for (const Request& r : requests)
        LoadScene(std::string_view(r.name), r.additive);
}

SceneObject* SceneLoader::InstantiateTemplate(std::string_view address, SceneObject* parent) {
    return InstantiateTemplate(address, Placement().Under(parent));
}

SceneObject* SceneLoader::InstantiateTemplate(std::string_view address, const Placement& placement) {
    std::string text, label, error;
    if (!_templates(address, text, label, error))
        return Failed("cannot read template '" + std::string(address) + "': " + error), nullptr;
    return InstantiateTemplateText(text, label, placement);
}

SceneObject* SceneLoader::InstantiateTemplateText(std::string_view text, const std::string& label,
                                                  SceneObject* parent) {
    return InstantiateTemplateText(text, label, Placement().Under(parent));
}

SceneObject* SceneLoader::InstantiateTemplateText(std::string_view text, const std::string& label,
                                                  const Placement& placement) {
    Json document;
    std::string error;
    if (!ParseContent(text, document, error)) return Failed(label + ": /: " + error), nullptr;
    return BuildTemplate(document, label, placement);
}

// Builds in a scratch scene, moves the root to its place, poses it, then activates. In this order
// the creation steps find the final parent and pose.
SceneObject* SceneLoader::BuildTemplate(const Json& document, const std::string& label,
                                        const Placement& placement) {
    SceneObject* parent = placement.parent;
    // Built in a scene of its own, so that a failure can be removed at once, without a step.
    Scene& target = _world.ActiveScene();
    // The target is noted before this call because the builder creates its root in whichever scene
    // is active, which has to be the scratch scene during the build.
    Scene& scratch = _world.OpenScene("(instantiating)", -1, true);
    SceneBuilder builder(_world, _templates);
    SceneObject* root = nullptr;
    std::string failure;
    try {
        root = &builder.BuildTemplate(document, label);
    } catch (const LoadError& e) {
        failure = e.what();
    } catch (const std::exception& e) {
        failure = label + ": " + e.what();
    }
    // Done on success and failure alike, before the scratch scene is closed.
    _world.SetActiveScene(target);
    if (!root) {
        _world.CloseScene(scratch);
        return Failed(failure), nullptr;
    }
    if (parent) {
        root->SetParent(parent, false);
    } else {
        // A root moves to another scene by passing through one of that scene's objects.
        SceneObject* anchor = target.Roots().empty() ? nullptr : target.Roots().front().get();
        const bool temporary = anchor == nullptr;
        // An empty target scene has no object to pass through, so one is made for the moment. It
        // lands in the target because that scene is active again.
        if (temporary) anchor = &_world.CreateInactiveObject("(anchor)");
        root->SetParent(anchor, false);
        root->SetParent(nullptr, false);
        // Comes after the root has left the anchor, so that the root does not go with it.
        if (temporary) _world.Destroy(*anchor);
    }
    // The root has moved out by now; closing the scratch scene earlier would remove it too.
    _world.CloseScene(scratch);
    detail::Place(*root, placement);
    // False overrules the template's own "active". True does not force anything: a template that
    // says it is inactive stays off.
    if (!placement.active) builder.KeepOff(*root);
    builder.Activate();
    _lastError.clear();
    return root;
}

} // namespace engine::serialize
