#pragma once

#include "base/Delegate.h"
#include "base/Math.h"
#include "base/Singleton.h"
#include "system/render/Camera.h"
#include "system/render/CameraSets.h"

#include <array>
#include <atomic>
#include <memory>
#include <mutex>
#include <vector>

/// Decides from where the world is seen and plays the lists of camera paths. A loader thread may load, clear, start
/// and change cameras; the matrices are the main thread's.
class CCameraMgr : public CSingleton<CCameraMgr> {
public:
    static constexpr float kDefaultFov = kPi / 4;

    CCameraMgr();
    ~CCameraMgr();

    /// Steps the current camera and builds the frame's matrices.
    void Update();

    /// The camera is not taken over. Null is fatal.
    void ChangeCamera(CCamera* camera);
    /// Back to the default camera, and nothing else.
    void UseDefaultCamera();
    /// The same, and also stops the stage list and zeroes the offset.
    void ClearCamera();
    /// Null while the default camera shows.
    CCamera* GetCurrentCamera() const { return m_pCurrent; }
    /// The current camera, or the default one.
    CCamera& GetActiveCamera();
    /// A spare fixed camera, for a screen to place as it likes. It exists until ReleaseBackupCamera.
    CCamera& GetBackupCamera() { return *m_pBackup; }
    void ReleaseBackupCamera();

    /// What relative cameras add to their keys. A camera takes it when a list moves on, or every frame while locked.
    void SetCameraOffset(const Vec3& offset);
    Vec3 GetCameraOffset() const;
    void SetOffsetLock(bool locked) { m_bOffsetLock = locked; }
    void SetLoweredView(bool lowered) { m_bLoweredView = lowered; }

    void SetFov(float radians) { m_fFov = radians; }
    void SetAspect(float aspect) { m_fAspect = aspect; }
    void SetUIScreenSize(float width, float height);
    float GetFov() const { return m_fFov; }

    const Matrix& GetViewMatrix() const { return m_view; }
    Matrix GetProjMatrix() const;
    /// The camera's rotation: the inverse of the view, without its translation.
    const Matrix& GetBillboardMatrix() const { return m_billboard; }
    const Vec3& GetViewDirection() const { return m_viewDirection; }
    /// The active camera's eye at the last Update.
    const Vec3& GetEye() const { return m_eye; }
    /// Conservative: a box near an edge of the view may pass without being seen.
    bool IsBoxVisible(const Vec3& corner, const Vec3& opposite) const;

    // Three pairs of view and projection for 3D objects inside the interface.
    static Matrix GetUICamera();
    static Matrix GetUICameraNear();
    static Matrix GetUIOrthoCamera();
    Matrix GetUIProjMatrix() const;
    Matrix GetUIProjMatrixNear() const;
    Matrix GetUIOrthoMatrix() const;

    /// Appends a set to its list, so clear the lists first. These leave the camera pack selected.
    void LoadCameraSet(int id);
    /// An intro on the stage list, followed by all but the first camera of an intro set.
    void LoadItemOpeningCameras(int id) { LoadIntro(kItemOpeningCameraSet, id); }
    void LoadPetIntroCameras(int id) { LoadIntro(kPetIntroCameraSet, id); }
    /// Every list but the pan list.
    void ClearCameras();
    void ClearPanCameras();
    void ResetListFlags();

    void StartStageCameras();
    /// Releasing the hold starts the stage camera afresh.
    void SetStageCameraHold(bool hold);
    bool IsStageCameraHeld() const { return m_bStageHold; }
    /// While set, the end of a stage camera stops the list and sets the stage-ended value to 1.
    void SetStopAtEnd(bool stop) { m_bStopAtEnd = stop; }
    int GetStageEnded() const { return m_nStageEnded; }
    void SetStageEnded(int value) { m_nStageEnded = value; }

    void StartShowCameras() { StartInterlude(CameraList::Show); }
    void StopShowCameras() { StopInterlude(CameraList::Show); }
    void StartTalentCameras() { StartInterlude(CameraList::Talent); }
    void StopTalentCameras() { StopInterlude(CameraList::Talent); }
    void StartSpaceCameras();
    void SetSpaceCameraHold(bool hold);
    bool IsSpaceCameraHeld() const { return m_bSpaceHold; }
    /// How many cameras a list holds.
    size_t GetListSize(CameraList list) const;
    /// Restarts the camera that a list stands at and makes it current, if there is one.
    void StartList(CameraList list);
    bool IsPanFinished() const;

    /// Fired with the index of the camera that ended, before its list moves on.
    CDelegateList<int> onCameraEnd;

private:
    friend class CCamera;

    struct List {
        std::vector<std::unique_ptr<CCamera>> cameras;
        size_t count = 0;  ///< How many of them are played.
        size_t index = 0;
    };
    struct Plane {
        Vec3 normal;
        float distance;
    };

    List& ListOf(CameraList list) { return m_lists[static_cast<size_t>(list)]; }
    void Forget(CCamera& camera);
    void BuildMatrices();
    Matrix UIPerspective(float eyeDistance) const;
    void LoadSet(std::string_view name, CameraList list, bool afterIntro);
    void LoadIntro(std::string_view intro, int id);
    void ClearList(CameraList list);
    void OnListCameraEnd(CameraList list);
    void Replay(CameraList list);
    void StartInterlude(CameraList list);
    void StopInterlude(CameraList list);

    mutable std::recursive_mutex m_mutex;
    std::atomic<CCamera*> m_pCurrent = nullptr;
    CCamera m_default;
    std::unique_ptr<CCamera> m_pBackup;
    std::array<List, 6> m_lists;

    std::atomic<float> m_fFov = kDefaultFov;
    float m_fAspect = 4.0f / 3;
    float m_fUIWidth = 800;
    float m_fUIHeight = 600;
    Matrix m_view;
    Matrix m_billboard;
    Vec3 m_eye;
    Vec3 m_viewDirection;
    std::array<Plane, 6> m_frustum{};

    Vec3 m_offset{0, 0, 0};
    bool m_bApplyOffset = true;
    bool m_bStagePlaying = false;
    bool m_bSpaceStarted = false;
    std::atomic<bool> m_bStageHold = false;
    std::atomic<bool> m_bSpaceHold = false;
    std::atomic<bool> m_bOffsetLock = false;
    std::atomic<bool> m_bLoweredView = false;
    std::atomic<bool> m_bStopAtEnd = false;
    std::atomic<int> m_nStageEnded = 0;
};
