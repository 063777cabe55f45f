#pragma once

#include <map>

#include "engine/scene/object_template.h"

namespace Corvane {

enum class OnboardingObjects { Stadium, Batsman };

/// A template and where its copy is to stand.
struct ObjectLoadingInfo {
  engine::ObjectTemplate gameObject;
  engine::Vec3 position;
  /// Euler angles in degrees.
  engine::Vec3 rotation;
  engine::Vec3 scale{1};

  /// Gives the template this placement.
  void SetTransform();
};

namespace P2 {
using OnboardingObjectDictionary = std::map<OnboardingObjects, ObjectLoadingInfo>;
}

/// Makes a further copy of each entry, at the top level of its own scene, each time it is enabled.
class SceneObjectLoader final : public engine::Component {
 public:
  P2::OnboardingObjectDictionary _objectDictionary;

 private:
  void OnEnable() override { LoadAllObjects(); }
  void LoadAllObjects();
};

}  // namespace Corvane
