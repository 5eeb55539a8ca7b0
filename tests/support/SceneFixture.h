/*
 * Adds a camera, resources, effects and a scene to the render fixture, so that a test can place
 * models and check what appears at a point of the world. Look runs the whole path: Tick moves time
 * and updates, Draw renders, Capture keeps the frame for Shows.
 */
#pragma once

#include "sample/model/MeshBuilder.h"
#include "support/RenderFixture.h"
#include "system/effect/Effect3DMgr.h"
#include "system/files/Pack.h"
#include "system/render/CameraMgr.h"
#include "system/render/ModelNode.h"
#include "system/render/ResourceMgr.h"
#include "system/render/SceneMath.h"
#include "system/render/SceneMgr.h"

/// An empty 3D scene, seen from (0, 0, -100).
class CSceneTest : public CRenderTest {
protected:
    // Updates once at the start so that the camera's matrices are ready for a test that draws or
    // projects before its first Tick.
    CSceneTest() {
        m_cameras.ChangeCamera(&m_camera);
        m_cameras.Update();
    }

    /// The update half of a frame.
    void Tick(uint32_t ms) {
        // Time goes first, so that the camera, scene and effects all update at the same new
        // moment.
        Step(ms);
        m_cameras.Update();
        m_scene.Update();
        m_effects.Update();
    }
    /// The drawing half.
    void Draw() {
        m_renderer.BeginScene();
        m_renderer.SetViewMatrix(m_cameras.GetViewMatrix());
        m_renderer.SetProjMatrix(m_cameras.GetProjMatrix());
        m_scene.Render();
        m_effects.Render(EffectPass::AfterScene);
    }
    /// A whole frame, captured.
    void Look(uint32_t ms = 0) {
        Tick(ms);
        Draw();
        Capture();
    }

    Point ScreenOf(const Vec3& point) const {
        const Vec3 at = ProjectToScreen(point, m_cameras.GetViewMatrix(), m_cameras.GetProjMatrix());
        // Adding a half before truncating rounds to the nearest pixel: 319.6 becomes 320 and 319.4
        // becomes 319.
        return {TruncToInt(at.x + 0.5f), TruncToInt(at.y + 0.5f)};
    }
    /// What the last capture shows at a point of the world.
    testing::AssertionResult Shows(const Vec3& point, Color color, int tolerance = 3) const {
        // Projects with the camera as it is now but reads the last captured frame, so after moving
        // the camera call Look again.
        return PixelIs(ScreenOf(point).x, ScreenOf(point).y, color, tolerance);
    }

    /// Writes both files under names of their own and links the model under the root.
    CModelNode& AddModel(const CMeshBuilder& mesh, const CSkeletonBuilder& skeleton = CSkeletonBuilder()) {
        // Counts up before use, so the first pair is model1.msh and model1.hrc.
        const std::string name = Format("model%d", ++m_nModels);
        WriteFile(name + ".msh", mesh.Write());
        WriteFile(name + ".hrc", skeleton.Write());
        return m_scene.GetRoot().AddChild(
            CreateModelNode(m_resources.GetMesh(name + ".msh"), m_resources.GetHierarchy(name + ".hrc")));
    }

    CCameraMgr m_cameras;
    CCamera m_camera{{0, 0, -100}, {}};
    CResourceMgr m_resources;
    CEffect3DMgr m_effects;
    CSceneMgr m_scene;

private:
    int m_nModels = 0;
};

inline testing::AssertionResult IsNear(const Vec3& actual, const Vec3& expected, float tolerance = 0.001f) {
    // Measures the distance, not each axis: being off by 0.0008 in both x and y is about 0.0011
    // and fails at the default tolerance. A NaN fails too.
    if (Length(actual - expected) <= tolerance) return testing::AssertionSuccess();
    return testing::AssertionFailure() << "it is (" << actual.x << ", " << actual.y << ", " << actual.z << ")";
}
