#pragma once

#include "engine/scene/SceneObject.h"

/// Turns its object around a model, within a range of yaw.
class YawOrbit : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    engine::Handle<engine::SceneObject> targetModel;
    float rotation_H_speed = 1;
    float rotation_V_speed = 1;  // degrees of yaw for a unit of drag
    // Limits of the world yaw, which itself runs from 0 to 360.
    float maxLeftAngle = -260;
    float maxRightAngle = 260;

protected:
    float Yaw() const;
    /// Stops at the limits.
    void Turn(float degrees);
};

/// An orbit that is dragged with the mouse. Only the yaw settings act.
class CameraCtl : public YawOrbit {
public:
    /// Maps 0..360 to -180..180.
    static float CheckAngle(float value);
    /// Takes off one whole turn at most, then clamps.
    static float ClampAngle(float angle, float min, float max);

    void Describe(engine::Fields& fields) override;

    static inline float current_rotation_H = 0, current_rotation_V = 0;  // local yaw and pitch at the start
    static inline float transMaxUp = 400, transMaxDown = 20;
    static inline float zoomMax = 400, zoomMin = 5, zoomSpeed = 15;
    static inline bool isRotation = false;

    float speed = 20;
    float distance_v = 0, distance_h = 0;
    float move_H_speed = 1, move_V_speed = 1;
    float maxUpAngle = 10, maxDownAngle = 5;
    engine::Vec3 mForward{0};

private:
    void Start() override;
    void LateUpdate() override;
};

/// An orbit that is dragged with one finger, within a range around the yaw at which it starts.
class CameraCtrl : public YawOrbit {
public:
    static constexpr float MobileMoveRatio = 0.5f;  // units of drag for a pixel

    void Rotate(float xAxis, float /*yAxis*/) { Turn(rotation_V_speed * xAxis); }

    void Describe(engine::Fields& fields) override;

    float xMinOffsetAngle = -60;
    float xMaxOffsetAngle = 60;

private:
    void Start() override;
    void LateUpdate() override;

    float xAxis = 0, yAxis = 0;  // this frame's drag
    engine::Vec2 touch1CurPos{0};
    engine::Vec3 InitRotate{0}, InitEulerAngle{0};
};
