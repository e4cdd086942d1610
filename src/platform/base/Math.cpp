/*
 * Builds and combines the matrices for placing and projecting points, turns quaternions back into
 * angles and moves a value smoothly to a target. Points are columns on the right of a matrix, so
 * in a product the rightmost factor acts first. The builders start from the identity that a
 * default Mat4 holds and set just the entries that differ.
 */
#include "platform/base/Math.h"

namespace engine {

Vec3 Quat::eulerAngles() const {
    // Inverse of euler(): q = Ry * Rx * Rz.
    float sinx = 2.0f * (w * x - y * z);
    // Rounding can carry the sine slightly past 1, where asin would return NaN.
    sinx = Clamp(sinx, -1.0f, 1.0f);
    float ex = std::asin(sinx);
    // For a turn of 90 degrees about y, y and w are both about 0.7071, so this is atan2(1, 0),
    // which is 90 degrees.
    float ey = std::atan2(2.0f * (w * y + x * z), 1.0f - 2.0f * (x * x + y * y));
    float ez = std::atan2(2.0f * (w * z + x * y), 1.0f - 2.0f * (x * x + z * z));
    return {ex * kRad2Deg, ey * kRad2Deg, ez * kRad2Deg};
}

Mat4 Mat4::translation(Vec3 t) {
    Mat4 r; r.at(0, 3) = t.x; r.at(1, 3) = t.y; r.at(2, 3) = t.z; return r;
}
Mat4 Mat4::scaling(Vec3 s) {
    Mat4 r; r.at(0, 0) = s.x; r.at(1, 1) = s.y; r.at(2, 2) = s.z; return r;
}
Mat4 Mat4::rotation(Quat q) {
    Mat4 r;
    float xx = q.x * q.x, yy = q.y * q.y, zz = q.z * q.z;
    float xy = q.x * q.y, xz = q.x * q.z, yz = q.y * q.z;
    float wx = q.w * q.x, wy = q.w * q.y, wz = q.w * q.z;
    r.at(0, 0) = 1 - 2 * (yy + zz); r.at(0, 1) = 2 * (xy - wz);     r.at(0, 2) = 2 * (xz + wy);
    r.at(1, 0) = 2 * (xy + wz);     r.at(1, 1) = 1 - 2 * (xx + zz); r.at(1, 2) = 2 * (yz - wx);
    r.at(2, 0) = 2 * (xz - wy);     r.at(2, 1) = 2 * (yz + wx);     r.at(2, 2) = 1 - 2 * (xx + yy);
    return r;
}
// Scales first, then rotates, then moves, so the translation is neither scaled nor turned.
Mat4 Mat4::trs(Vec3 t, Quat q, Vec3 s) { return translation(t) * rotation(q) * scaling(s); }

// Maps each range onto -1 to 1, so no two opposite bounds may be equal. With l = 0 and r = 800 the
// x scale is 0.0025 and the offset -1, which puts x = 400 at 0.
Mat4 Mat4::ortho(float l, float r, float b, float t, float n, float f) {
    Mat4 m;
    m.at(0, 0) = 2 / (r - l); m.at(1, 1) = 2 / (t - b); m.at(2, 2) = -2 / (f - n);
    m.at(0, 3) = -(r + l) / (r - l); m.at(1, 3) = -(t + b) / (t - b); m.at(2, 3) = -(f + n) / (f - n);
    return m;
}
Mat4 Mat4::perspective(float fovy, float aspect, float n, float f) {
    Mat4 m;
    float c = 1.0f / std::tan(fovy * kDeg2Rad * 0.5f);
    m.at(0, 0) = c / aspect; m.at(1, 1) = c; m.at(2, 2) = (f + n) / (n - f);
    // The -1 in the bottom row makes w equal to -z, the distance in front of the camera, and the
    // identity's last 1 must be cleared for that.
    m.at(2, 3) = 2 * f * n / (n - f); m.at(3, 2) = -1; m.at(3, 3) = 0;
    return m;
}
Mat4 Mat4::operator*(const Mat4& o) const {
    Mat4 r;
    for (int c = 0; c < 4; ++c)
        for (int rr = 0; rr < 4; ++rr) {
            float s = 0;
            for (int k = 0; k < 4; ++k) s += at(rr, k) * o.at(k, c);
            r.at(rr, c) = s;
        }
    return r;
}
Vec3 Mat4::transformPoint(Vec3 p) const {
    float x = at(0, 0) * p.x + at(0, 1) * p.y + at(0, 2) * p.z + at(0, 3);
    float y = at(1, 0) * p.x + at(1, 1) * p.y + at(1, 2) * p.z + at(1, 3);
    float z = at(2, 0) * p.x + at(2, 1) * p.y + at(2, 2) * p.z + at(2, 3);
    float w = at(3, 0) * p.x + at(3, 1) * p.y + at(3, 2) * p.z + at(3, 3);
    // With w = 0 there is nothing to divide by, so the point comes back undivided.
    return w != 0 && w != 1 ? Vec3{x / w, y / w, z / w} : Vec3{x, y, z};
}
// Leaves out the fourth column, so directions turn and scale but don't move.
Vec3 Mat4::transformVector(Vec3 v) const {
    return {at(0, 0) * v.x + at(0, 1) * v.y + at(0, 2) * v.z,
            at(1, 0) * v.x + at(1, 1) * v.y + at(1, 2) * v.z,
            at(2, 0) * v.x + at(2, 1) * v.y + at(2, 2) * v.z};
}
Mat4 Mat4::inverse() const {
    // Gauss-Jordan on a copy; matrices here are well conditioned.
    float a[4][8];
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 8; ++c) a[r][c] = c < 4 ? at(r, c) : (c - 4 == r ? 1.0f : 0.0f);
    for (int c = 0; c < 4; ++c) {
        int p = c;
        // Takes the row with the largest entry as pivot: a zero on the diagonal would otherwise
        // stop a matrix that can be inverted.
        for (int r = c + 1; r < 4; ++r) if (std::fabs(a[r][c]) > std::fabs(a[p][c])) p = r;
        for (int k = 0; k < 8; ++k) std::swap(a[c][k], a[p][k]);
        float d = a[c][c];
        // A matrix without an inverse gives the identity, not an error.
        if (std::fabs(d) < 1e-20f) return {};
        for (int k = 0; k < 8; ++k) a[c][k] /= d;
        for (int r = 0; r < 4; ++r)
            if (r != c) {
                // Kept in a local because the loop below changes a[r][c] itself.
                float f = a[r][c];
                for (int k = 0; k < 8; ++k) a[r][k] -= f * a[c][k];
            }
    }
    Mat4 out;
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c) out.at(r, c) = a[r][c + 4];
    return out;
}

Vec3 SmoothDamp(Vec3 c, Vec3 t, Vec3& v, float T, float d) {
    float w = 2.0f / T;
    float x = w * d;
    // Approximates exp(-x) with a polynomial. T = 0.5 and d = 0.1 give w = 4, x = 0.4 and e =
    // 0.670. T must not be zero.
    float e = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    Vec3 g = c - t;
    Vec3 h = (v + g * w) * d;
    v = (v - h * w) * e;
    Vec3 p = t + (g + h) * e;
    // A positive product means the step went past the target: from 0 towards 10, landing on 10.5
    // gives 10 * 0.5 = 5. It then stops on the target with no velocity left.
    if (Dot(t - c, p - t) > 0) {
        p = t;
        v = {};
    }
    return p;
}

}  // namespace engine
