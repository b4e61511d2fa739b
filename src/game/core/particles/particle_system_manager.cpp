#include "game/core/particles/particle_system_manager.h"

#include "engine/data/data_node.h"
#include "game/core/scene/game_manager.h"

namespace game {
namespace {

constexpr std::size_t EFFECT_COUNT = static_cast<std::size_t>(ParticleEffect::LegendaryCard) + 1;

const DataNode& ParticlesData(ParticleEffect effect) {
    static const auto effects = DataNode::Load("data/core/particles.json").Items(EFFECT_COUNT);
    return effects.at(static_cast<std::size_t>(effect));
}

}  // namespace

void ParticleSystemManager::InstantiateParticles(ParticleEffect effect, const Object& origin,
                                                 int amount) {
    const DataNode& data = ParticlesData(effect);
    const bool redirected = effect == ParticleEffect::ClubContribution && contributionAttractor;
    const Object attractor = redirected
                                 ? contributionAttractor
                                 : GameManager::instance->SafeArea().Find(data["attractor"].Text());
    InstantiateParticles(attractor, data["sprite"].Text(), origin, amount);
}

void ParticleSystemManager::InstantiateParticles(const Object& attractor, std::string_view sprite,
                                                 const Object& origin, int amount) {
    const Object spray = Self().Spawn("spray", Self());
    spray.SetScreenCenter(origin.ScreenRect().Center());
    spray.Set("sprite", sprite);
    spray.Set("target", attractor);
    spray.Signal("finished").Add(this, [spray] { spray.Release(); });
    spray.Call("burst", {std::clamp(amount, 0, MAX_PARTICLES)});
}

REGISTER_COMPONENT(ParticleSystemManager);

}  // namespace game
