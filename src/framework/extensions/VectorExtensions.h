#pragma once

#include <vector>

#include "engine/core/Math.h"

/// Changed copies of vectors.
namespace Vorn::VectorExtensions {

/// With 0 for every component whose magnitude is below 0.001, 0.0001 or 0.00001.
Vec3 ZEROe3(Vec3 v);
Vec3 ZEROe4(Vec3 v);
Vec3 ZEROe5(Vec3 v);

inline Vec3 SetX(Vec3 v, float x) { return {x, v.y, v.z}; }
inline Vec3 SetY(Vec3 v, float y) { return {v.x, y, v.z}; }
inline Vec3 SetZ(Vec3 v, float z) { return {v.x, v.y, z}; }
inline Vec3 SetXY(Vec3 v, float value) { return {value, value, v.z}; }
inline Vec3 SetYZ(Vec3 v, float value) { return {v.x, value, value}; }
inline Vec3 X(Vec3 v, float x) { return SetX(v, x); }
inline Vec3 Y(Vec3 v, float y) { return SetY(v, y); }
inline Vec3 Z(Vec3 v, float z) { return SetZ(v, z); }

inline Vec3 ResetX(Vec3 v) { return SetX(v, 0); }
inline Vec3 ResetY(Vec3 v) { return SetY(v, 0); }
inline Vec3 ResetZ(Vec3 v) { return SetZ(v, 0); }
inline Vec3 ResetZX(Vec3 v) { return {0, v.y, 0}; }
/// Has no effect: nothing here changes its argument.
inline void Reset(Vec3) {}
inline Vec3 Zero(Vec3) { return Vec3(0); }
inline Vec3 One(Vec3) { return Vec3(1); }

inline Vec3 MultiX(Vec3 v, float f) { return {v.x * f, v.y, v.z}; }
inline Vec3 MultiY(Vec3 v, float f) { return {v.x, v.y * f, v.z}; }
inline Vec3 MultiZ(Vec3 v, float f) { return {v.x, v.y, v.z * f}; }
inline Vec3 MultiYZ(Vec3 v, float f) { return {v.x, v.y * f, v.z * f}; }
inline Vec3 Multiply(Vec3 v, Vec3 w) { return v * w; }
inline Vec3 Divide(Vec3 v, Vec3 w) { return v / w; }
std::vector<Vec3> Add(std::vector<Vec3> array, Vec3 w);

inline float MaxValue(Vec3 v) { return glm::max(v.x, glm::max(v.y, v.z)); }
inline float MinValue(Vec3 v) { return glm::min(v.x, glm::min(v.y, v.z)); }
inline float Average(Vec3 v) { return (v.z + (v.x + v.y)) * 0.33333334F; }

inline Vec2 ToVector2(Vec3 v) { return {v.x, v.y}; }
inline Vec3 ToVector3(Vec2 v) { return {v, 0}; }
/// The rotation that points the z axis along `v` and keeps y upward. No rotation for the zero vector.
Quat ToQuaternion(Vec3 v);
inline Quat ToQuaternion(Vec4 v) { return {v.w, v.x, v.y, v.z}; }

inline Vec2 SetX(Vec2 v, float x) { return {x, v.y}; }
inline Vec2 SetY(Vec2 v, float y) { return {v.x, y}; }
inline Vec2 SetXY(Vec2, float value) { return Vec2(value); }

}  // namespace Vorn::VectorExtensions
