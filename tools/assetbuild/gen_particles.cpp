// The particle shapes sheet: one frame a built-in shape, in the runtime's
// own order, drawn by the runtime's own code so particles look the same
// whether they come from this sheet or from a test's pixels.
#include <stdexcept>
#include <string>

#include "generators.hpp"
#include "platform/particles.hpp"

namespace ab {
namespace {

void gen_particle_shapes(GenContext&, const SheetRow& r, const Args&, Frames& out) {
  if (r.w != r.h) throw std::runtime_error(r.name + ": particle shapes need square frames");
  if (r.frames != plat::particle_shape_count)
    throw std::runtime_error(r.name + ": one frame for each of the " +
                             std::to_string(plat::particle_shape_count) + " particle shapes");
  for (int f = 0; f < r.frames; ++f) {
    Image img(r.w, r.h);
    plat::particle_shape_pixels(static_cast<plat::ParticleShape>(f), r.w, img.px);
    out.push_back(std::move(img));
  }
}

}  // namespace

void add_particle_generators(GeneratorTable& t) { t["particle_shapes"] = gen_particle_shapes; }

}  // namespace ab
