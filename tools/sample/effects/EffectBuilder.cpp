/*
 * Turns chained setter calls into emitter records, and packs those records with their links into
 * the bytes of an effect file. A setter writes straight into the record, so a later call replaces
 * what an earlier one put in the same fields, while Texture appends. CEffectBuilder copies the
 * finished record and knows it from then on by its index, which the root and link tables refer to.
 */
#include "sample/effects/EffectBuilder.h"

#include <algorithm>

namespace {

/// The curve's values are heights from 0 to 1.
EmitterTrack MakeTrack(const LifeCurve& curve, float minimum, float maximum) {
    EmitterTrack track{0, {}, minimum, maximum};
    for (const Vec2 point : curve) {
        // Tracks measure y downwards, hence the 1 - y: value 1 lands at 0 and value 0 at kHeight.
        // A curve with more points than the array holds throws here.
        track.points.at(track.pointCount++) = {point.x * EmitterTrack::kWidth, (1 - point.y) * EmitterTrack::kHeight};
    }
    return track;
}

/// Undoes the client's mapping, in which the middle height is 1 and the lower half divides.
EmitterTrack MakeFactorTrack(LifeCurve curve) {
    // Measures growing and shrinking alike, as a signed distance from 1: factor 3 gives 2 and
    // factor 0.5 gives -1. A factor of 0 would divide by zero.
    const auto excess = [](float factor) { return factor >= 1 ? factor - 1 : 1 - 1 / factor; };
    // Starting at 1 keeps the division below defined for a curve that stays at factor 1.
    float reach = 1;
    for (const Vec2 point : curve) reach = std::max(reach, std::abs(excess(point.y)));
    // For factors 0.5 to 3 the reach is 2, so they land at heights 0.25 and 1 on a track that ends
    // at 8; factor 1 is at 0.5 whatever the reach.
    for (Vec2& point : curve) point.y = 0.5f + excess(point.y) / (2 * reach);
    return MakeTrack(curve, 0, 4 * reach);
}

EmitterTrack MakeChannel(int from, int to) {
    // The half keeps truncation from losing a level.
    const auto height = [](int level) { return (static_cast<float>(level) + 0.5f) / 256; };
    return MakeTrack({{0, height(from)}, {1, height(to)}}, 0, 256);
}

}  // namespace

EmitterBuilder::EmitterBuilder(int life) {
    record.flags = EmitterFlag::kCurve;
    record.life = life;
    // Gives the colour and alpha tracks points from the start, so an emitter without Tint or Alpha
    // is white and opaque.
    Copies(1).Tint(kWhite).Alpha({{0, 1}, {1, 1}});
}

EmitterBuilder EmitterBuilder::Source(int life) {
    EmitterBuilder source(life);
    source.record.flags |= EmitterFlag::kInvisible;
    return source;
}

EmitterBuilder& EmitterBuilder::Loop() {
    record.flags |= EmitterFlag::kLoop;
    return *this;
}

EmitterBuilder& EmitterBuilder::Copies(int count) {
    record.spawnCount = count;
    return *this;
}

EmitterBuilder& EmitterBuilder::Texture(int row) {
    // Each call adds one more frame; running past the array throws.
    record.frames.textures.at(record.frames.count++) = row;
    return *this;
}

EmitterBuilder& EmitterBuilder::Blend(EmitterBlend blend) {
    record.blend = blend;
    return *this;
}

EmitterBuilder& EmitterBuilder::FaceCamera(float size, float variance) {
    record.flags |= EmitterFlag::kFaceCamera;
    record.size = {size, size, size};
    record.sizeVariance = {variance, -1, -1};
    return *this;
}

EmitterBuilder& EmitterBuilder::Flat(float size) {
    record.size = {size, size, size};
    // This angle is in radians, unlike the degrees that Spin takes.
    record.rotation.x = kPi / 2;
    return *this;
}

EmitterBuilder& EmitterBuilder::Ring(float bottomRadius, float topRadius, float height, int segments) {
    // The client's rings are wider than their radius by the root of two.
    const float shrink = std::sqrt(0.5f);
    record.flags |= EmitterFlag::kRing;
    record.ring = {segments, bottomRadius * shrink, topRadius * shrink, height};
    // The ring is centred on its position, so half its height puts the foot on y = 0. At replaces
    // this lift if it is called afterwards.
    record.position.y = height / 2;
    return *this;
}

EmitterBuilder& EmitterBuilder::Model(int row, float size) {
    record.flags |= EmitterFlag::kModel;
    record.model.row = row;
    record.size = {size, size, size};
    return *this;
}

EmitterBuilder& EmitterBuilder::Tint(Color from, Color to) {
    // The alpha byte of a colour is not read; opacity comes from Alpha alone.
    record.tracks.color1 = {MakeChannel(RedOf(from), RedOf(to)), MakeChannel(GreenOf(from), GreenOf(to)),
                            MakeChannel(BlueOf(from), BlueOf(to))};
    return *this;
}

EmitterBuilder& EmitterBuilder::Alpha(const LifeCurve& curve) {
    record.tracks.alpha = MakeTrack(curve, 0, 255);
    return *this;
}

EmitterBuilder& EmitterBuilder::Grow(const LifeCurve& curve) {
    // All three axes share one track. The ring test below reads the flags as they are now, so Ring
    // has to be called before Grow.
    record.tracks.scale.fill(MakeFactorTrack(curve));
    // A ring grows about its middle, so its height stays, or it would sink into the floor.
    if (record.flags & EmitterFlag::kRing) record.tracks.scale[1] = {};
    return *this;
}

EmitterBuilder& EmitterBuilder::Speed(const LifeCurve& curve) {
    record.tracks.speed = MakeFactorTrack(curve);
    return *this;
}

EmitterBuilder& EmitterBuilder::Spin(const Vec3& degrees) {
    // With no points and equal bounds, the track has just one value to give.
    const auto constant = [](float value) { return MakeTrack({}, value, value); };
    record.tracks.spin = {constant(degrees.x), constant(degrees.y), constant(degrees.z)};
    return *this;
}

EmitterBuilder& EmitterBuilder::At(const Vec3& position) {
    record.position = position;
    return *this;
}

EmitterBuilder& EmitterBuilder::Scatter(float nearest, float farthest) {
    record.cone = {{180, 360, 0}, nearest, farthest};
    return *this;
}

EmitterBuilder& EmitterBuilder::Fly(const Vec3& velocity, int spread, float speedVariance) {
    record.velocity = velocity;
    // The default arguments also count: a second Fly without them sets spread and variance back to
    // 0.
    record.spreadX = record.spreadY = spread;
    record.speedVariance = speedVariance;
    return *this;
}

EmitterBuilder& EmitterBuilder::Gravity(float acceleration) {
    record.fallAcceleration = acceleration;
    return *this;
}

EmitterBuilder& EmitterBuilder::Every(int steps) {
    record.child.spawn = SpawnMode::Periodic;
    record.child.step = static_cast<float>(steps);
    record.child.inheritPosition = true;
    return *this;
}

EmitterBuilder& EmitterBuilder::AtParentsDeath() {
    record.child.spawn = SpawnMode::AtDeath;
    record.child.inheritPosition = true;
    return *this;
}

int CEffectBuilder::Add(const EmitterBuilder& emitter) {
    // Write sizes its buffer for kTemplateCount records and relies on this limit.
    Require(m_templates.size() < Eft::kTemplateCount, "too many emitters in an effect");
    m_templates.push_back(emitter.record);
    return static_cast<int>(m_templates.size()) - 1;
}

int CEffectBuilder::AddRoot(const EmitterBuilder& emitter, int delay) {
    const int index = Add(emitter);
    m_links.rootDelays.at(m_links.rootCount) = delay;
    // The count goes up only here, after the delay is stored, so both arrays use the same slot.
    m_links.roots.at(m_links.rootCount++) = index;
    return index;
}

int CEffectBuilder::AddChild(int parent, const EmitterBuilder& emitter) {
    const int index = Add(emitter);
    // A child is not entered as a root; the link to its parent is its only entry in the tables.
    Link(parent, index);
    return index;
}

void CEffectBuilder::Link(int parent, int child) {
    m_links.parents.at(m_links.linkCount) = parent;
    m_links.children.at(m_links.linkCount++) = child;
}

Bytes CEffectBuilder::Write() const {
    Bytes records(Eft::kTemplateCount * Eft::kTemplateSize);
    for (size_t i = 0; i < m_templates.size(); ++i) {
        EmitterTemplate::Fields(m_templates[i], [&](size_t at, const auto& field) {
            // Template i goes to slot i, which keeps the indexes in the link table valid. Slots
            // past the last template are written too, since the table has a fixed size.
            std::memcpy(&records[i * Eft::kTemplateSize + at], &field, sizeof field);
        });
    }
    CByteWriter out;
    out.I32(Eft::kFirstVersionWithPreview).WriteZeros(Eft::kEditorDataSize).WriteBytes(records);
    return out.Write(m_links).WriteZeros(Eft::kLinkTablePadding).I32(0).Write(m_preview).Take();
}
