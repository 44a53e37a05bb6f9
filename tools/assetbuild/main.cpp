// The picture and font build: reads the source tables under data/, cuts
// and scales tiles from the atlases, runs the generators, packs the frames
// into sheets and writes sprites.tsv and fonts.tsv beside the PNGs.
//
//   assetbuild --data <repo>/data --atlases <dir> --out <asset dir>
#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <set>
#include <stdexcept>

#include "generators.hpp"
#include "platform/pixel_pack.hpp"
#include "sheet.hpp"

namespace fs = std::filesystem;
using namespace ab;

namespace {

// The build runs as one pass driven by Build::run: it loads the tables, checks the tile rows
// against the atlases, then draws, packs and saves the sheets one by one before it turns to the
// fonts. Build also serves the generators as their GenContext, so a generator called from
// make_frames can ask back for a cut tile or a font file. Problems found on the way are thrown and
// end the run; main prints the message and returns 1.
struct Fail : std::runtime_error {
  using std::runtime_error::runtime_error;
};

std::ifstream open_table(const fs::path& p) {
  std::ifstream in(p);
  if (!in) throw Fail("missing source table " + p.string());
  return in;
}

Image load_png(const fs::path& p) {
  SDL_Surface* s = IMG_Load(p.string().c_str());
  if (!s) throw Fail("cannot read " + p.string() + ": " + IMG_GetError());
  // Gives every PNG the same 32-bit layout as rgba(), whatever format it was stored in, so the
  // rows below can be copied as whole pixels.
  SDL_Surface* c = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ABGR8888, 0);
  SDL_FreeSurface(s);
  if (!c) throw Fail("cannot convert " + p.string());
  Image img(c->w, c->h);
  SDL_LockSurface(c);
  for (int y = 0; y < c->h; ++y) {
    // Rows are found by pitch, which counts bytes and can exceed w * 4 when SDL pads them; one
    // copy of the whole block would then slant the picture.
    const auto* row =
        reinterpret_cast<const std::uint32_t*>(static_cast<const char*>(c->pixels) + y * c->pitch);
    std::copy(row, row + c->w, img.px.begin() + static_cast<std::ptrdiff_t>(y) * c->w);
  }
  SDL_UnlockSurface(c);
  SDL_FreeSurface(c);
  return img;
}

void save_png(const Image& img, const fs::path& p) {
  // The surface uses img's pixels in place, so img must outlive it.
  SDL_Surface* s =
      SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint32_t*>(img.px.data()), img.w, img.h,
                                         32, img.w * 4, SDL_PIXELFORMAT_ABGR8888);
  if (!s) throw Fail("cannot make a surface for " + p.string());
  // Written under another name and then renamed, so a failed write leaves the previous PNG in
  // place.
  const fs::path tmp = p.string() + ".new";
  const int rc = IMG_SavePNG(s, tmp.string().c_str());
  SDL_FreeSurface(s);
  if (rc != 0) throw Fail("cannot write " + p.string() + ": " + IMG_GetError());
  fs::rename(tmp, p);
  // The packed copy the game loads its pixels from.
  const std::string packed = plat::pixel_pack_path(p.string());
  std::string error;
  if (!plat::pixel_pack_write(packed + ".new", img.w, img.h, img.px.data(), error))
    throw Fail(error);
  fs::rename(packed + ".new", packed);
}

void write_atomic(const fs::path& p, const std::string& text) {
  // The inner block closes the stream, which flushes it, before the rename puts the file in place.
  const fs::path tmp = p.string() + ".new";
  {
    std::ofstream out(tmp, std::ios::binary);
    out << text;
    if (!out) throw Fail("cannot write " + tmp.string());
  }
  fs::rename(tmp, p);
}

class Build : public GenContext {
 public:
  Build(fs::path data, fs::path atlases, fs::path out)
      : data_(std::move(data)), atlases_(std::move(atlases)), out_(std::move(out)) {}

  // The order matters: check_tiles needs the rows and the name list from read_tables, and
  // make_frames needs gens_ filled.
  void run() {
    read_tables();
    check_tiles();
    add_flow_generators(gens_);
    add_dungeon_generators(gens_);
    add_item_generators(gens_);
    add_particle_generators(gens_);
    add_combat_generators(gens_);
    add_progression_generators(gens_);
    add_skill_generators(gens_);
    add_merchant_generators(gens_);
    fs::create_directories(out_ / "sprites");
    std::string catalogue = "# Picture sheets, made by assetbuild from data/sprites/*.tsv\n";
    for (const auto& row : sheets_) {
      Frames frames = make_frames(row);
      save_png(pack_sheet(frames, row.w, row.h), out_ / "sprites" / (row.name + ".png"));
      catalogue += catalogue_line(row, "sprites/" + row.name + ".png");
    }
    write_fonts();
    // The tile set's own statement of authors and licences goes with the pictures.
    const fs::path tiles_copyright = "/usr/share/doc/crawl-tiles-data/copyright";
    if (fs::exists(tiles_copyright))
      fs::copy_file(tiles_copyright, out_ / "sprites" / "COPYRIGHT-tiles.txt",
                    fs::copy_options::overwrite_existing);
    // Comes last, so a run that throws earlier leaves the old sprites.tsv standing.
    write_atomic(out_ / "sprites.tsv", catalogue);
  }

  // Finds only rows whose sheet is "lib", through the index built at the end of read_tables.
  Image tile(const std::string& source_tile) override {
    auto it = lib_.find(source_tile);
    if (it == lib_.end()) throw Fail("tile " + source_tile + " is not listed in data/tiles.tsv");
    return cut(*it->second);
  }
  // Returns the tile at its cut size, not scaled to the sheet's frame.
  Image sheet_tile(const std::string& sheet, int frame) override {
    for (const auto& t : tiles_)
      if (t.sheet == sheet && t.frame == frame) return cut(t);
    throw Fail("sheet " + sheet + " frame " + std::to_string(frame) + " has no tile row");
  }
  std::string font(const std::string& name) override {
    for (const auto& f : fonts_)
      if (f.name == name) return f.file;
    throw Fail("font " + name + " is not listed in data/fonts.tsv");
  }

 private:
  void read_tables() {
    std::string err;
    {
      auto in = open_table(data_ / "tiles.tsv");
      if (!read_tiles(in, "data/tiles.tsv", tiles_, err)) throw Fail(err);
    }
    {
      auto in = open_table(data_ / "tiles_unknown_licence.txt");
      unknown_ = read_name_list(in);
    }
    {
      auto in = open_table(data_ / "fonts.tsv");
      if (!read_fonts(in, "data/fonts.tsv", fonts_, err)) throw Fail(err);
      for (const auto& f : fonts_)
        if (!fs::exists(f.file)) throw Fail("missing font " + f.file + " (font " + f.name + ")");
    }
    std::vector<fs::path> files;
    for (const auto& e : fs::directory_iterator(data_ / "sprites"))
      if (e.path().extension() == ".tsv") files.push_back(e.path());
    // Directory order is unspecified; sorting keeps the order of sheets and catalogue lines the
    // same from run to run.
    std::sort(files.begin(), files.end());
    std::set<std::string> names;
    for (const auto& f : files) {
      auto in = open_table(f);
      if (!read_sheets(in, "data/sprites/" + f.filename().string(), sheets_, err)) throw Fail(err);
    }
    // A sheet's name becomes its PNG's file name, so a second one would overwrite the first.
    for (const auto& s : sheets_)
      if (!names.insert(s.name).second) throw Fail("sheet " + s.name + " is listed twice");
    // Pointers into tiles_ are taken only once it is fully read, since a growing vector may move
    // its rows.
    for (const auto& t : tiles_)
      if (t.sheet == "lib") lib_[t.source_tile] = &t;
  }

  void check_tiles() {
    for (const auto& t : tiles_) {
      auto& size = atlas_size_[t.atlas];
      // A new map entry starts as 0 x 0, which here means not measured yet, so an atlas's size is
      // read once however many tiles use it.
      if (size.first == 0) {
        const fs::path p = atlases_ / (t.atlas + ".png");
        if (!png_size(p.string(), size.first, size.second))
          throw Fail("missing atlas " + p.string() + " (Debian package crawl-tiles-data)");
      }
      if (auto why = check_tile(t, size.first, size.second, unknown_); !why.empty())
        throw Fail(why);
    }
  }

  // Decodes an atlas on first use and keeps it. The reference stays valid as more are loaded,
  // because a std::map does not move its elements.
  const Image& atlas(const std::string& name) {
    auto it = atlas_.find(name);
    if (it == atlas_.end()) it = atlas_.emplace(name, load_png(atlases_ / (name + ".png"))).first;
    return it->second;
  }
  Image cut(const TileRow& t) {
    Image img = crop(atlas(t.atlas), t.x, t.y, t.w, t.h);
    return t.hue ? hue_rotate(img, t.hue) : img;
  }

  Frames make_frames(const SheetRow& row) {
    Frames frames;
    if (row.source == "tiles") {
      std::map<int, const TileRow*> by_frame;
      for (const auto& t : tiles_)
        if (t.sheet == row.name) by_frame[t.frame] = &t;
      for (int i = 0; i < row.frames; ++i) {
        auto it = by_frame.find(i);
        if (it == by_frame.end())
          throw Fail("sheet " + row.name + ": frame " + std::to_string(i) + " has no tile row");
        Image f(row.w, row.h);
        put_tile(f, cut(*it->second), row.w / 2.0, row.h / 2.0, std::min(row.w, row.h));
        frames.push_back(std::move(f));
      }
      return frames;
    }
    Args args = plat::split_cells(row.source.substr(4), ':');
    const std::string name = args.empty() ? "" : args[0];
    if (!args.empty()) args.erase(args.begin());
    auto it = gens_.find(name);
    if (it == gens_.end()) throw Fail("sheet " + row.name + ": no generator named " + name);
    it->second(*this, row, args, frames);
    if (static_cast<int>(frames.size()) != row.frames)
      throw Fail("sheet " + row.name + ": generator " + name + " made " +
                 std::to_string(frames.size()) + " frames");
    for (auto& f : frames)
      if (f.w != row.w || f.h != row.h)
        throw Fail("sheet " + row.name + ": frame of the wrong size");
    return frames;
  }

  void write_fonts() {
    fs::create_directories(out_ / "fonts");
    std::string catalogue = "# Fonts, copied by assetbuild from data/fonts.tsv\n";
    std::set<std::string> copied;
    for (const auto& f : fonts_) {
      if (!fs::exists(f.file)) throw Fail("missing font " + f.file + " (font " + f.name + ")");
      const std::string base = fs::path(f.file).filename().string();
      // Several rows may share one file, say at different sizes: it is copied once, but each row
      // still gets its catalogue line.
      if (copied.insert(base).second)
        fs::copy_file(f.file, out_ / "fonts" / base, fs::copy_options::overwrite_existing);
      catalogue += "font\t" + f.name + "\tfonts/" + base + "\t" + std::to_string(f.size) + "\t" +
                   std::to_string(f.line) + "\n";
    }
    // Each font family's licence, from its Debian package's copyright file.
    for (const auto& f : fonts_) {
      // The font's parent directory names the family: a file in .../truetype/dejavu/ gives
      // "dejavu", looks in fonts-dejavu and is saved as LICENSE-dejavu.txt.
      const fs::path dir = fs::path(f.file).parent_path().filename();
      const fs::path copyright = fs::path("/usr/share/doc/fonts-" + dir.string()) / "copyright";
      const fs::path target = out_ / "fonts" / ("LICENSE-" + dir.string() + ".txt");
      if (fs::exists(copyright)) {
        fs::copy_file(copyright, target, fs::copy_options::overwrite_existing);
      } else if (dir == "dejavu" && fs::exists("/usr/share/doc/fonts-dejavu-core/copyright")) {
        fs::copy_file("/usr/share/doc/fonts-dejavu-core/copyright", target,
                      fs::copy_options::overwrite_existing);
      } else {
        // A font without a licence text stops the build before fonts.tsv is written.
        throw Fail("missing licence text for font " + f.file);
      }
    }
    write_atomic(out_ / "fonts.tsv", catalogue);
  }

  fs::path data_, atlases_, out_;
  std::vector<TileRow> tiles_;
  std::vector<std::string> unknown_;
  std::vector<FontRow> fonts_;
  std::vector<SheetRow> sheets_;
  // Points into tiles_, which must not change after read_tables.
  std::map<std::string, const TileRow*> lib_;
  std::map<std::string, std::pair<int, int>> atlas_size_;
  std::map<std::string, Image> atlas_;
  GeneratorTable gens_;
};

}  // namespace

int main(int argc, char** argv) {
  std::map<std::string, std::string> opt;
  // Options are read in pairs and a last word without a value is ignored, so a bare "--out" at the
  // end leads to the usage text and code 2.
  for (int i = 1; i + 1 < argc; i += 2) opt[argv[i]] = argv[i + 1];
  if (!opt.count("--data") || !opt.count("--atlases") || !opt.count("--out")) {
    std::cerr << "usage: assetbuild --data DIR --atlases DIR --out DIR\n";
    return 2;
  }
  int rc = 0;
  try {
    Build(opt["--data"], opt["--atlases"], opt["--out"]).run();
  } catch (const std::exception& e) {
    std::cerr << "assetbuild: " << e.what() << "\n";
    rc = 1;
  }
  // Reached after success and failure alike; the Build temporary is already destroyed by then.
  text_shutdown();
  SDL_Quit();
  return rc;
}
