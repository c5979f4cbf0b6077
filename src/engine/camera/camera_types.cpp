/*
 * Adds the camera director, the target group and the virtual camera to the component types it is
 * handed.
 */
#include "engine/camera/camera_types.h"

#include "engine/camera/camera_director.h"
#include "engine/camera/target_group.h"
#include "engine/camera/virtual_camera.h"
#include "engine/scene/component_types.h"

namespace quendrix::engine {

void AddCameraTypes(ComponentTypes& types) {
    types.Add<CameraDirector, TargetGroup, VirtualCamera>();
}

} // namespace quendrix::engine
