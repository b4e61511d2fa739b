/*
 * Turns a reward into a burst of flying icons. The effect picks a row that gives the sprite and
 * target, then a short-lived spray object is spawned, centred on the origin, set up, fired and
 * released when it signals that it has finished.
 */
#include "game/core/particles/particle_system_manager.h"

#include "engine/base/enum_names.h"
#include "engine/data/data_node.h"
#include "game/core/scene/game_manager.h"

namespace game {
namespace {

constexpr std::size_t EFFECT_COUNT = CountOfNamed<ParticleEffect, NameOf>();

}  // namespace

const ParticleSystemManager::Spray& ParticleSystemManager::SprayOf(ParticleEffect effect) {
    static const FreshlyRead<std::vector<Spray>> sprays([] {
        std::vector<Spray> all;
        for (const DataNode& node :
             DataNode::Load("data/core/particles.json").Items(EFFECT_COUNT)) {
            // The rows stand in the enum's order, and say so.
            const std::string_view expected = NameOf(static_cast<ParticleEffect>(all.size()));
            // For the fifth row, all holds 4 entries, so the row must say BronzeSafe.
            node["effect"].Require(node["effect"].Text() == expected,
                                   fmt::format("expected {} in this place", expected));
            all.push_back({node["attractor"].Text(), node["sprite"].Text()});
        }
        return all;
    });
    // The check above keeps rows and enum in step, so the effect's number serves as the index;
    // at() throws for one outside the list.
    return sprays.Get().at(static_cast<std::size_t>(effect));
}

void ParticleSystemManager::InstantiateParticles(ParticleEffect effect, const Object& origin,
                                                 int amount) {
    const Spray& spray = SprayOf(effect);
    const bool redirected = effect == ParticleEffect::ClubContribution && contributionAttractor;
    const Object attractor = redirected ? contributionAttractor
                                        : GameManager::instance->SafeArea().Find(spray.attractor);
    InstantiateParticles(attractor, spray.sprite, origin, amount);
}

void ParticleSystemManager::InstantiateParticles(const Object& attractor, std::string_view sprite,
                                                 const Object& origin, int amount) {
    const Object spray = Self().Spawn("spray", Self());
    spray.SetScreenCenter(origin.ScreenRect().Center());
    spray.Set("sprite", sprite);
    spray.Set("target", attractor);
    // Connected before the burst starts, so that the finish cannot be missed.
    spray.Signal("finished").Add(this, [spray] { spray.Release(); });
    // An amount of 500 fires 20 icons, and a negative one fires none.
    spray.Call("burst", {std::clamp(amount, 0, MAX_PARTICLES)});
}

REGISTER_COMPONENT(ParticleSystemManager);

}  // namespace game
