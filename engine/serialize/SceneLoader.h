#pragma once
// Scenes and templates from JSON content.
//
// The scene list, content/scenes/list.json, numbers the scenes by position:
//     {"scenes": ["Startup", "Game"]}
// and scene "Name" lives in content/scenes/Name.json:
//     {"objects": [ object... ]}
// An object:
//     {"id": "player",               optional; references in the same file name it
//      "name": "Player",             default: the id, else "Object"
//      "tag": "Player", "active": true,
//      "static": false,              true: it never moves (SceneObject::IsStatic)
//      "position": [0, 1, 0],        local; also {"x":.., "y":.., "z":..}
//      "rotation": [0, 90, 0],       Euler degrees; four numbers or {"x","y","z","w"} are a quaternion
//      "scale": [1, 1, 1],
//      "components": [{"$type": "Game.Mover", "enabled": true, "speed": 2.5,
//                      "target": {"$ref": "camera"},
//                      "view": {"$ref": "camera", "component": "Engine.Camera"},
//                      "icon": {"$asset": "Textures/icon.png"}}],
//      "children": [ object... ]}
// Every other member of a component is a registered field (see JsonRead.h for the values:
// numbers, texts, enums as integers, vectors as arrays, colours as arrays or "#RRGGBBAA",
// curves as {"keys": [...]}, lists as arrays, records as objects, owned objects with "$type";
// bytes as integers 0..255, integer cells (Vector3Int) as {"x": 1, "y": 0, "z": 4}, dictionaries
// as {"keys": [...], "values": [...]}).
// A template instance stands where an object may:
//     {"template": "Templates/Coin.json", "id": "coin1", "name": .., "tag": .., "active": ..,
//      "static": .., "position": .., "rotation": .., "scale": ..,
//      "overrides": [{"path": "Body/Shine", "$type": "Game.Spinner", "speed": 4}]}
// A template file (below content/assets/) holds one object. Its ids are its own: references
// inside it resolve within each instance, the instance's id names its root in the outer file,
// and overrides (applied after the template's own fields) resolve references in the outer file.
//
// Loading builds everything inactive, reads every field and reference, then switches the
// objects on, so creation steps run once all is set, parents before children. An unknown
// type, field, member or reference fails the whole load with one error line,
// "content/scenes/Startup.json: /objects/0/components/1: unknown type 'Foo.Bar'"; what was
// built is removed without any step having run, and a scene that failed is closed. A file
// that is missing or not JSON fails before the world is touched.

#include "engine/core/World.h"
#include "engine/serialize/ContentFiles.h"
#include "engine/serialize/ObjectCloner.h"
#include "engine/serialize/SceneBuilder.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine::serialize {

class SceneLoader : public WorldSystem {
public:
    // A loader over a content folder, added to the world's systems (it serves requested loads).
    SceneLoader(World& world, ContentFiles content);
    ~SceneLoader() override;
    SceneLoader(const SceneLoader&) = delete;
    SceneLoader& operator=(const SceneLoader&) = delete;

    // The loader of the world in use, or nullptr.
    static SceneLoader* Current();

    // Reads content/scenes/list.json; false (logged) when it is missing or malformed.
    bool ReadSceneList();
    // The scene names in index order.
    const std::vector<std::string>& SceneNames() const { return _scenes; }
    // The index of a scene name, if listed.
    std::optional<int> IndexOf(std::string_view name) const;

    // Loads a listed scene now, replacing the others (kept objects stay) or added to them;
    // false with the error logged and kept in LastError().
    bool LoadScene(std::string_view name, bool additive = false);
    // Loads the scene of that index now.
    bool LoadScene(int index, bool additive = false);
    // Loads a scene from text under a given name and index (tests, tools); label names the text in errors.
    bool LoadSceneText(std::string_view text, const std::string& label, std::string name, int index,
                       bool additive = false);
    // Asks for a load once this frame has run its steps (served in the render pass; a request
    // made later in the frame waits for the next one): safe to call from a component of the
    // scene that the load replaces.
    void RequestLoad(std::string name, bool additive = false);
    // True while requested loads wait.
    bool LoadPending() const { return !_requests.empty(); }

    // Instantiates the template at an address below content/assets/ under `parent` (nullptr:
    // a root of the active scene); nullptr with the error logged when it fails.
    SceneObject* InstantiateTemplate(std::string_view address, SceneObject* parent = nullptr);
    // Instantiates the template placed as asked: under a parent, at a world position and
    // rotation, or switched off (a prototype whose fields can be read before any step ran, to
    // be copied with CloneObject; see ObjectCloner.h). Each call reads and builds the template
    // anew: for many copies, build one prototype and clone it.
    SceneObject* InstantiateTemplate(std::string_view address, const Placement& placement);
    // Instantiates a template given as text (built-in resources such as manager templates).
    SceneObject* InstantiateTemplateText(std::string_view text, const std::string& label,
                                         SceneObject* parent = nullptr);
    // The same, placed as asked.
    SceneObject* InstantiateTemplateText(std::string_view text, const std::string& label,
                                         const Placement& placement);
    // Replaces how template addresses are read (the asset system may serve them).
    void SetTemplateReader(TemplateReader reader) { _templates = std::move(reader); }

    // The last load error line, empty after a success.
    const std::string& LastError() const { return _lastError; }
    // The content folder.
    const ContentFiles& Content() const { return _content; }

    // Serves the requested loads once rendering is done.
    void OnRender(World& world) override;

private:
    bool Failed(std::string line);
    bool BuildScene(const Json& document, const std::string& label, std::string name, int index,
                    bool additive);
    SceneObject* BuildTemplate(const Json& document, const std::string& label, const Placement& placement);

    struct Request {
        std::string name;
        bool additive;
    };

    World& _world;
    ContentFiles _content;
    TemplateReader _templates;
    std::vector<std::string> _scenes;
    std::vector<Request> _requests;
    std::string _lastError;
    SceneLoader* _previous;
};

} // namespace engine::serialize
