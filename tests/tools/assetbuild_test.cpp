// The picture build's pure parts: tile scaling, sheet layout, and the
// source tables it reads (checked against the atlases and the licence list).
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>

#include "../../tools/assetbuild/image.hpp"
#include "../../tools/assetbuild/sheet.hpp"
#include "platform/assets.hpp"
#include "platform/particles.hpp"

namespace fs = std::filesystem;
using namespace ab;

namespace {

// This file lies in tests/tools, so three steps up from its path is the repository root. The
// tables are found from there and not from the folder the tests are started in.
const fs::path kRepo = fs::path(__FILE__).parent_path().parent_path().parent_path();
const fs::path kData = kRepo / "data";
const fs::path kAtlases = "/usr/share/crawl/dat/tiles";

Image filled(int w, int h, std::uint32_t c) { return Image(w, h, c); }

std::vector<SheetRow> all_sheets() {
  // Rows of every table are gathered into one list, in whatever order the folder lists its files,
  // so callers look sheets up by name. A table that does not parse is reported and the rest are
  // still read.
  std::vector<SheetRow> rows;
  for (const auto& e : fs::directory_iterator(kData / "sprites")) {
    if (e.path().extension() != ".tsv") continue;
    std::ifstream in(e.path());
    std::string err;
    EXPECT_TRUE(read_sheets(in, e.path().filename().string(), rows, err)) << err;
  }
  return rows;
}

std::vector<TileRow> all_tiles() {
  std::ifstream in(kData / "tiles.tsv");
  std::vector<TileRow> rows;
  std::string err;
  // The read failure is an EXPECT because ASSERT returns without a value and cannot stand in a
  // function that returns one.
  EXPECT_TRUE(read_tiles(in, "tiles.tsv", rows, err)) << err;
  return rows;
}

std::vector<std::string> unknown_licence() {
  std::ifstream in(kData / "tiles_unknown_licence.txt");
  return read_name_list(in);
}

// ---- Scaling ---------------------------------------------------------------

TEST(TileScaling, SizesFollowThe32To84Rule) {
  // The factor is 84 / 32 = 2.625, rounded to the nearest pixel: 25 gives 65.625 and so 66, 27
  // gives 70.875 and so 71, 22 gives 57.75 and so 58. A single pixel gives 2.625 and so 3.
  struct Case {
    int w, h, want_w, want_h;
  } cases[] = {
      {32, 32, 84, 84}, {16, 16, 42, 42}, {25, 27, 66, 71}, {32, 22, 84, 58}, {1, 1, 3, 3}};
  for (const auto& c : cases) {
    Image out = scale_tile(filled(c.w, c.h, rgba(10, 20, 30)));
    EXPECT_EQ(out.w, c.want_w) << c.w << "x" << c.h;
    EXPECT_EQ(out.h, c.want_h) << c.w << "x" << c.h;
  }
}

TEST(TileScaling, SolidTileStaysSolidToItsEdges) {
  // The loop below walks all four borders, pixels 0 and 83 of each axis. These are where a filter
  // that reads past the source would mix in clear black and leave a faint seam between
  // neighbouring tiles.
  Image out = scale_tile(filled(32, 32, rgba(200, 100, 50)));
  for (int i = 0; i < 84; ++i)
    for (auto [x, y] : {std::pair{i, 0}, std::pair{i, 83}, std::pair{0, i}, std::pair{83, i}})
      ASSERT_EQ(out.get(x, y), rgba(200, 100, 50)) << x << "," << y;
}

TEST(TileScaling, ClearPixelsDoNotDarkenAShapesEdge) {
  // Left half opaque red, right half clear black: the blended column keeps
  // pure red colour and only loses alpha.
  Image src(32, 32);
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 16; ++x) src.set(x, y, rgba(255, 0, 0));
  Image out = scale_tile(src);
  for (int x = 0; x < 84; ++x) {
    const std::uint32_t p = out.get(x, 40);
    // A wholly clear pixel shows no colour, so only pixels with some alpha must be pure red.
    if (alpha(p) == 0) continue;
    EXPECT_EQ(red(p), 255) << x;
    EXPECT_EQ(green(p), 0) << x;
  }
  // Source column 16, the first clear one, starts at 16 * 2.625 = 42 in the result. Column 41 must
  // therefore still be fully opaque and column 42 already fully clear.
  EXPECT_EQ(alpha(out.get(41, 40)), 255);
  EXPECT_EQ(alpha(out.get(42, 40)), 0);
  EXPECT_EQ(alpha(out.get(83, 40)), 0);
}

TEST(TileScaling, HueTurnKeepsGreysAndAlpha) {
  Image src(2, 1);
  // Grey has no hue, so a turn must give back the very same value; the two alphas, 200 and 128,
  // show that neither opacity is touched.
  src.set(0, 0, rgba(90, 90, 90, 200));
  src.set(1, 0, rgba(255, 0, 0, 128));
  Image out = hue_rotate(src, 120);
  EXPECT_EQ(out.get(0, 0), rgba(90, 90, 90, 200));
  EXPECT_EQ(alpha(out.get(1, 0)), 128);
  EXPECT_GT(green(out.get(1, 0)), red(out.get(1, 0)));  // red turns toward green
}

// ---- Layout ------------------------------------------------------------------

TEST(SheetLayout, FramePlacesAgreeWithTheRuntimeColumns) {
  // The cases cover one frame, one full row, a wrapped row, big pictures, a frame exactly 4096
  // wide and one wider still. The last must get one column all the same, since the checks below
  // divide by the column count.
  struct Case {
    int frames, w, h;
  } cases[] = {{1, 84, 84},    {29, 84, 84},  {60, 84, 84},
               {12, 480, 800}, {3, 4096, 10}, {2, 5000, 8}};
  for (const auto& c : cases) {
    const int cols = plat::sheet_columns(c.frames, c.w);
    std::vector<Image> frames;
    // Red holds the frame number, so each frame has its own colour and a swapped or overwritten
    // cell shows up.
    for (int i = 0; i < c.frames; ++i) frames.push_back(filled(c.w, c.h, rgba(i, 255 - i, 7)));
    Image sheet = pack_sheet(frames, c.w, c.h);
    EXPECT_EQ(sheet.w, cols * c.w) << c.frames << " frames of " << c.w;
    // The division rounds up: 60 frames in 48 columns need (60 + 47) / 48 = 2 rows.
    EXPECT_EQ(sheet.h, (c.frames + cols - 1) / cols * c.h) << c.frames << " frames of " << c.w;
    for (int i = 0; i < c.frames; ++i) {
      const Cell cell = frame_cell(i, c.frames, c.w, c.h);
      EXPECT_EQ(cell.x, (i % cols) * c.w);
      EXPECT_EQ(cell.y, (i / cols) * c.h);
      // Both corners of the frame's cell hold that frame's colour.
      EXPECT_EQ(sheet.get(cell.x, cell.y), rgba(i, 255 - i, 7)) << "frame " << i;
      // The far corner catches a cell that is one pixel short or is overlapped by its neighbour,
      // which the near corner alone would miss.
      EXPECT_EQ(sheet.get(cell.x + c.w - 1, cell.y + c.h - 1), rgba(i, 255 - i, 7))
          << "frame " << i;
    }
  }
}

TEST(SheetLayout, WideSheetsWrapOntoASecondRow) {
  // 60 frames of 84 px do not fit in 4096 px: 48 go on the first row.
  EXPECT_EQ(frame_cell(47, 60, 84, 84).y, 0);
  // Frame 48 is the 49th, so it opens the second row: 48 % 48 = 0 across and 48 / 48 = 1 row of 84
  // down.
  EXPECT_EQ(frame_cell(48, 60, 84, 84).x, 0);
  EXPECT_EQ(frame_cell(48, 60, 84, 84).y, 84);
}

// ---- Tile rules ----------------------------------------------------------------

TEST(TileRules, RefusesPaintingsUnknownLicencesAndRectsOutsideTheAtlas) {
  // The list holds bare file names while the tiles below carry a folder path, so a match must be
  // made on the last part of the path.
  const std::vector<std::string> unknown = {"fungus.png", "kenku.png"};
  // The atlas is taken as 1024 by 1000. A tile at 992, 968 ends exactly on both edges and is
  // allowed; starting one pixel further, at 993 or 969, is refused. An accepted tile gives an
  // empty message.
  struct Case {
    TileRow tile;
    bool ok;
  } cases[] = {
      {{"s", 0, "main", 0, 0, 32, 32, "item/potion/ruby.png"}, true},
      {{"s", 0, "main", 992, 968, 32, 32, "corner.png"}, true},
      {{"s", 0, "title_denzi_dragon", 0, 0, 32, 32, "title.png"}, false},
      {{"s", 0, "player", 0, 0, 32, 32, "mon/fungi_plants/fungus.png"}, false},
      {{"s", 0, "player", 0, 0, 32, 32, "mon/animals/kenku.png"}, false},
      {{"s", 0, "main", 993, 0, 32, 32, "past the right edge"}, false},
      {{"s", 0, "main", 0, 969, 32, 32, "past the bottom"}, false},
      {{"s", 0, "main", -1, 0, 32, 32, "left of the atlas"}, false},
      {{"s", 0, "main", 0, 0, 33, 32, "too wide for a tile"}, false},
  };
  for (const auto& c : cases)
    EXPECT_EQ(check_tile(c.tile, 1024, 1000, unknown).empty(), c.ok) << c.tile.source_tile;
}

TEST(TileRules, EveryTableRowLiesInsideItsAtlasAndMayBeUsed) {
  const auto unknown = unknown_licence();
  ASSERT_GT(unknown.size(), 100u);  // the whole list, not a stub
  // Keeps each atlas's size after its first use, so a picture is opened once and not for every
  // tile. A width of 0 marks an atlas not measured yet.
  std::map<std::string, std::pair<int, int>> sizes;
  const auto tiles = all_tiles();
  ASSERT_FALSE(tiles.empty());
  for (const auto& t : tiles) {
    auto& s = sizes[t.atlas];
    if (s.first == 0) {
      ASSERT_TRUE(png_size((kAtlases / (t.atlas + ".png")).string(), s.first, s.second))
          << "atlas " << t.atlas;
    }
    EXPECT_EQ(check_tile(t, s.first, s.second, unknown), "");
  }
}

TEST(TileRules, SheetsCutFromTilesHaveARowForEveryFrame) {
  std::map<std::string, std::set<int>> frames;
  // A set is used so that several rows for the same frame count once.
  for (const auto& t : all_tiles()) frames[t.sheet].insert(t.frame);
  for (const auto& s : all_sheets()) {
    if (s.source != "tiles") continue;
    for (int i = 0; i < s.frames; ++i)
      EXPECT_TRUE(frames[s.name].count(i)) << s.name << " frame " << i;
    // With frames 0 to n - 1 all found above, a set of exactly n members leaves no room for a row
    // numbered beyond the sheet's end.
    EXPECT_EQ(static_cast<int>(frames[s.name].size()), s.frames) << s.name << " has stray rows";
  }
}

// ---- Sheet tables --------------------------------------------------------------

TEST(SheetTables, NamesAreUniqueAcrossFiles) {
  // Other tests here key sheets by name, where a second row of the same name would silently
  // replace the first.
  std::set<std::string> seen;
  for (const auto& s : all_sheets()) EXPECT_TRUE(seen.insert(s.name).second) << s.name;
}

TEST(SheetTables, RowsAreRefusedWhenTheirBoxLeavesTheFrame) {
  // The four numbers before the source are the box's left, top, right and bottom. After the good
  // row come a box one pixel too wide, a box of no width, a sheet of no frames, an unknown source,
  // a missing column and a size that is not a number.
  struct Case {
    const char* line;
    bool ok;
  } cases[] = {
      {"spr_a\t2\t84\t84\t42\t42\t0\t0\t84\t84\ttiles", true},
      {"spr_a\t2\t84\t84\t42\t42\t0\t0\t85\t84\ttiles", false},
      {"spr_a\t2\t84\t84\t42\t42\t10\t0\t10\t84\ttiles", false},
      {"spr_a\t0\t84\t84\t42\t42\t0\t0\t84\t84\ttiles", false},
      {"spr_a\t1\t84\t84\t42\t42\t0\t0\t84\t84\tpaint", false},
      {"spr_a\t1\t84\t84\t42\t42\t0\t0\t84\t84", false},
      {"spr_a\t1\t84\tx\t42\t42\t0\t0\t84\t84\tgen:a", false},
  };
  for (const auto& c : cases) {
    std::istringstream in(c.line);
    std::vector<SheetRow> rows;
    std::string err;
    EXPECT_EQ(read_sheets(in, "t", rows, err), c.ok) << c.line << ": " << err;
  }
}

// Sizes and frame counts that the game's rules depend on.
TEST(SheetTables, SheetsTheGameMeasuresHaveTheirFixedShape) {
  struct Want {
    const char* name;
    int frames, w, h;  // -1: any
  } wants[] = {
      {"spr_perehod_dunge", -1, 328, 328},
      {"spr_perehod_podtek1", -1, 118, -1},
      {"spr_perehod_podtek2", -1, 106, -1},
      {"spr_dungquest", 2, -1, -1},
      {"spr_perehod_treshini1", 2, -1, -1},
      {"spr_perehod_start_chast1", 2, -1, -1},
      {"spr_perehod_start_chast2", 2, -1, -1},
      {"spr_icon", 6, -1, -1},
      {"spr_text_select", 12, -1, -1},
      {"spr_dunginfo", 2, -1, -1},
      {"spr_worldmap_point", 2, -1, -1},
      {"s_wall1", 29, 84, 84},
      {"s_wall2", 29, 84, 84},
      {"s_wall3", 29, 84, 84},
      {"spr_chasha", 3, 84, 84},
      {"spr_obelisk", 6, -1, -1},
      {"spr_totem", 3, -1, -1},
      {"spr_luck", 2, -1, -1},
      {"spr_gui_manahp", -1, 78, 76},
      {"spr_exp", -1, 290, 10},
      {"spr_gui_menu", 2, -1, -1},
      {"spr_weapon", 30, -1, -1},
      {"spr_weapon2", 25, -1, -1},
      {"spr_weapon_craft", 8, -1, -1},
      {"spr_armor", 30, -1, -1},
      {"spr_armor2", 25, -1, -1},
      {"spr_shlem", 30, -1, -1},
      {"spr_shlem2", 25, -1, -1},
      {"spr_ojerel", 20, -1, -1},
      {"spr_ojerel2", 16, -1, -1},
      {"spr_ring", 20, -1, -1},
      {"spr_ring2", 16, -1, -1},
      {"spr_perchat", 20, -1, -1},
      {"spr_perchat2", 16, -1, -1},
      {"spr_zeliy", 10, -1, -1},
      {"spr_zeliy_craft", 8, -1, -1},
      {"spr_craft", 12, -1, -1},
      {"spr_gui_scroll", 2, -1, -1},
      {"spr_gui_prokachbutton", 4, -1, -1},
      {"spr_portrets_mag", 3, -1, -1},
      {"spr_portrets_vor", 3, -1, -1},
      {"spr_spell_mag", 10, -1, -1},
      {"spr_mag_spell", 10, -1, -1},
      {"spr_gui_locationmap_icon", 13, -1, -1},
      {"s_player", 4, -1, -1},
      {"s_player5", 4, -1, -1},
      {"spr_shop", 5, 84, 84},
      {"spr_gui_slotmachin", 1, 480, 800},
      {"spr_gui_slotmachin_fon", 1, 480, 800},
      {"spr_gui_slotmachin_item", 4, -1, -1},
      {plat::particle_shape_sheet, plat::particle_shape_count, plat::particle_shape_size,
       plat::particle_shape_size},
  };
  std::map<std::string, SheetRow> by_name;
  for (const auto& s : all_sheets()) by_name[s.name] = s;
  for (const auto& w : wants) {
    // Searching with find does not add a blank row for a missing sheet, as indexing would, so the
    // absence is reported by name.
    auto it = by_name.find(w.name);
    ASSERT_NE(it, by_name.end()) << w.name;
    if (w.frames >= 0) {
      EXPECT_EQ(it->second.frames, w.frames) << w.name;
    }
    if (w.w >= 0) {
      EXPECT_EQ(it->second.w, w.w) << w.name;
    }
    if (w.h >= 0) {
      EXPECT_EQ(it->second.h, w.h) << w.name;
    }
  }
  // The chalice is placed by its centre.
  EXPECT_EQ(by_name["spr_chasha"].xorig, 42);
  EXPECT_EQ(by_name["spr_chasha"].yorig, 42);
  // The hero window's top-left lies 239 left of and 256 above its position.
  EXPECT_EQ(by_name["spr_select_windows"].xorig, 239);
  EXPECT_EQ(by_name["spr_select_windows"].yorig, 256);
  // Particles are drawn about their centre; merchants and reel faces too.
  for (const char* centred : {plat::particle_shape_sheet, "spr_shop", "spr_gui_slotmachin_item"}) {
    // Doubling the origin avoids rounding: 42 * 2 = 84 passes, while a picture 85 wide has no
    // whole-pixel centre and fails.
    const SheetRow& s = by_name[centred];
    EXPECT_EQ(s.xorig * 2, s.w) << centred;
    EXPECT_EQ(s.yorig * 2, s.h) << centred;
  }
  // The reel and its drum stand at the view's corner.
  for (const char* corner : {"spr_gui_slotmachin", "spr_gui_slotmachin_fon"}) {
    EXPECT_EQ(by_name[corner].xorig, 0) << corner;
    EXPECT_EQ(by_name[corner].yorig, 0) << corner;
  }
}

// ---- The built sheets ----------------------------------------------------------

TEST(BuiltSheets, EveryPictureHasTheSizeItsRowPromises) {
  const char* dir = std::getenv("GAME_ASSETS");
  ASSERT_NE(dir, nullptr);
  std::ifstream in(fs::path(dir) / "sprites.tsv");
  ASSERT_TRUE(in) << "sprites.tsv not built";
  int count = 0;
  // The callback returns a value, so its checks are EXPECTs, and a bad row does not keep later
  // rows from being checked.
  plat::for_each_tsv_row(in, [&](const std::vector<std::string>& c, int) {
    EXPECT_EQ(c.size(), 12u);
    int frames = 0, w = 0, h = 0;
    EXPECT_TRUE(parse_int(c[3], frames) && parse_int(c[4], w) && parse_int(c[5], h));
    const int cols = plat::sheet_columns(frames, w);
    int pw = 0, ph = 0;
    EXPECT_TRUE(png_size((fs::path(dir) / c[2]).string(), pw, ph)) << c[2];
    // For 60 frames of 84 by 84 the picture must be 48 * 84 = 4032 wide and 2 * 84 = 168 high. Any
    // other size would make the runtime cut frames in the wrong places.
    EXPECT_EQ(pw, cols * w) << c[1];
    EXPECT_EQ(ph, (frames + cols - 1) / cols * h) << c[1];
    ++count;
    return true;
  });
  // The source tables and the built list must agree in number, which catches a sheet that was left
  // out or one that is left over from an earlier build.
  EXPECT_EQ(count, static_cast<int>(all_sheets().size()));
}

// A built sheet read back, its frames cut by the runtime's layout.
struct BuiltSheet {
  SheetRow row;
  Image png;
  Image frame(int i) const {
    // The cut follows the source table's frame count and size, not the picture's, so a sheet built
    // to another layout gives wrong frames here too.
    const Cell c = frame_cell(i, row.frames, row.w, row.h);
    return crop(png, c.x, c.y, row.w, row.h);
  }
};

// A file that cannot be loaded or converted gives an empty image, so callers check the width
// before they cut frames from it.
Image read_png(const fs::path& p) {
  Image img;
  SDL_Surface* s = IMG_Load(p.string().c_str());
  if (!s) return img;
  // Conversion gives one known layout whatever the file holds, with red in the low byte of each
  // 32-bit value. The loaded surface is freed before the result is tested, so a failed conversion
  // leaks nothing.
  SDL_Surface* c = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ABGR8888, 0);
  SDL_FreeSurface(s);
  if (!c) return img;
  img = Image(c->w, c->h);
  // Rows are found by pitch, in bytes, because a surface may pad its rows beyond width times four.
  for (int y = 0; y < c->h; ++y)
    for (int x = 0; x < c->w; ++x)
      img.set(x, y,
              reinterpret_cast<const std::uint32_t*>(static_cast<const char*>(c->pixels) +
                                                     y * c->pitch)[x]);
  SDL_FreeSurface(c);
  return img;
}

BuiltSheet built(const std::string& name) {
  // An unknown name leaves the row at its defaults, and an unset GAME_ASSETS leaves the picture
  // empty. Every call reads all the sheet tables again.
  BuiltSheet b;
  for (const auto& s : all_sheets())
    if (s.name == name) b.row = s;
  const char* dir = std::getenv("GAME_ASSETS");
  if (dir) b.png = read_png(fs::path(dir) / "sprites" / (name + ".png"));
  return b;
}

TEST(BuiltSheets, ParticleShapesAreTheRuntimesOwnPicturesInShapeOrder) {
  const BuiltSheet b = built(plat::particle_shape_sheet);
  ASSERT_GT(b.png.w, 0) << "pt_shapes.png not built";
  // The count is settled first, because the loop below casts each index to a shape and cuts the
  // frame of the same number.
  ASSERT_EQ(b.row.frames, plat::particle_shape_count);
  for (int i = 0; i < plat::particle_shape_count; ++i) {
    std::vector<std::uint32_t> want;
    plat::particle_shape_pixels(static_cast<plat::ParticleShape>(i), b.row.w, want);
    const Image got = b.frame(i);
    // Differences are summed so that a wrong shape gives one failure and not one for every pixel.
    // Frame and wanted picture are compared index by index, which needs the frame to be square
    // with the side asked for above.
    int differ = 0;
    for (size_t k = 0; k < want.size(); ++k) differ += got.px[k] != want[k];
    EXPECT_EQ(differ, 0) << "shape " << i;
  }
}

// The reel window is drawn in front of its faces, the drum behind them: the
// faces only show if the window is clear where they run and the drum is not.
TEST(BuiltSheets, ReelFacesShowThroughTheWindowAndOverTheDrum) {
  const Image window = built("spr_gui_slotmachin").frame(0);
  const Image drum = built("spr_gui_slotmachin_fon").frame(0);
  ASSERT_GT(window.w, 0);
  ASSERT_GT(drum.w, 0);
  // Points are pixels of the 480 by 800 pictures. The face is probed from 200 to 284, which is 84
  // across and centred on 242, and from 400 to 440, which is 20 either side of 420.
  struct Spot {
    int x, y;
    bool window_clear;
  } spots[] = {
      {242, 420, true},   // where the winner rests
      {200, 400, true},   // the face's width
      {284, 440, true},   //
      {242, 360, true},   // faces running down to it
      {242, 600, false},  // the OK button's well
      {60, 420, false},   // the cabinet beside the slot
      {242, 160, false},  // its top
  };
  for (const auto& s : spots) {
    if (s.window_clear) {
      EXPECT_EQ(alpha(window.get(s.x, s.y)), 0) << s.x << "," << s.y;
      EXPECT_EQ(alpha(drum.get(s.x, s.y)), 255) << s.x << "," << s.y;
    } else {
      // The drum is not checked here, since an opaque window hides whatever lies behind it.
      EXPECT_EQ(alpha(window.get(s.x, s.y)), 255) << s.x << "," << s.y;
    }
  }
}

// Every frame of every sheet shows something: a generator that skips a frame
// or a tile cut from an empty patch of an atlas draws nothing in the game.
TEST(BuiltSheets, NoFrameIsBlank) {
  for (const auto& s : all_sheets()) {
    const BuiltSheet b = built(s.name);
    // Stops at the first sheet without a picture, as there would be nothing to cut frames from.
    ASSERT_GT(b.png.w, 0) << s.name << " not built";
    for (int i = 0; i < s.frames; ++i) {
      const Image f = b.frame(i);
      const bool shows =
          std::any_of(f.px.begin(), f.px.end(), [](std::uint32_t p) { return alpha(p) > 0; });
      EXPECT_TRUE(shows) << s.name << " frame " << i;
    }
  }
}

// The weights add up to 1, so the result runs from 0 for black to 255 for white; pure red gives
// 76.5. Alpha plays no part, so the figure only means what a player sees when the frame is opaque.
double mean_light(const Image& f) {
  double sum = 0;
  for (std::uint32_t p : f.px) sum += 0.3 * red(p) + 0.59 * green(p) + 0.11 * blue(p);
  return sum / static_cast<double>(f.px.size());
}

// A player tells where he can walk by the floor being lit and the wall tops
// dark: every floor frame covers its tile, is well lighter than the top of a
// wall with walls all round (frame 25) of the same art set, and the frames
// differ so a room is not one stamp repeated.
TEST(BuiltSheets, FloorsReadLighterThanTheWallTopsBesideThem) {
  for (int set = 1; set <= 3; ++set) {
    const BuiltSheet floors = built("s_path" + std::to_string(set));
    const BuiltSheet walls = built("s_wall" + std::to_string(set));
    ASSERT_GT(floors.png.w, 0);
    ASSERT_GT(walls.png.w, 0);
    const double top = mean_light(walls.frame(25));
    // Whole frames are the keys, so two that match in every pixel fall together and the set ends
    // up smaller than the frame count.
    std::set<std::vector<std::uint32_t>> looks;
    for (int i = 0; i < floors.row.frames; ++i) {
      const Image f = floors.frame(i);
      EXPECT_TRUE(
          std::all_of(f.px.begin(), f.px.end(), [](std::uint32_t p) { return alpha(p) == 255; }))
          << "s_path" << set << " frame " << i << " has holes";
      // The margin is a factor of two: a wall top with a mean of 30 needs every floor frame above
      // 60.
      EXPECT_GT(mean_light(f), 2 * top) << "s_path" << set << " frame " << i;
      looks.insert(f.px);
    }
    EXPECT_EQ(static_cast<int>(looks.size()), floors.row.frames) << "s_path" << set;
  }
}

// Every wall piece covers its whole tile: a wall tile has no floor under
// it, so a hole would show the black void. The lone round post stands on
// the set's floor, its corners as light as a floor tile.
TEST(BuiltSheets, WallPiecesLeaveNoHoleAndTheLonePostStandsOnFloor) {
  constexpr int lone_post = 27;
  for (int set = 1; set <= 3; ++set) {
    const BuiltSheet walls = built("s_wall" + std::to_string(set));
    const BuiltSheet floors = built("s_path" + std::to_string(set));
    // Asserting 29 frames first guarantees that the post's frame 27 exists before it is cut.
    ASSERT_EQ(walls.row.frames, 29);
    for (int i = 0; i < walls.row.frames; ++i) {
      const Image f = walls.frame(i);
      EXPECT_TRUE(
          std::all_of(f.px.begin(), f.px.end(), [](std::uint32_t p) { return alpha(p) == 255; }))
          << "s_wall" << set << " frame " << i << " has holes";
    }
    const Image post = walls.frame(lone_post), floor = floors.frame(0);
    // The points lie 3 pixels in from each corner, as 83 - 3 = 80, and must equal floor frame 0
    // exactly. Putting another floor frame under the post, or shading its corners, would fail.
    for (auto [x, y] : {std::pair{3, 3}, std::pair{80, 3}, std::pair{3, 80}, std::pair{80, 80}})
      EXPECT_EQ(post.get(x, y), floor.get(x, y)) << "s_wall" << set << " corner " << x << "," << y;
  }
}

TEST(BuiltSheets, FontsAreCopiedWithTheirLicences) {
  const char* dir = std::getenv("GAME_ASSETS");
  ASSERT_NE(dir, nullptr);
  std::ifstream in(fs::path(dir) / "fonts.tsv");
  ASSERT_TRUE(in) << "fonts.tsv not built";
  std::set<std::string> names;
  plat::for_each_tsv_row(in, [&](const std::vector<std::string>& c, int) {
    EXPECT_EQ(c[0], "font");
    names.insert(c[1]);
    EXPECT_TRUE(fs::exists(fs::path(dir) / c[2])) << c[2];
    return true;
  });
  // Comparing whole sets fails on a missing font and on an unexpected one alike, so adding a font
  // means adding its name here.
  EXPECT_EQ(names, (std::set<std::string>{"font1", "font2", "font3", "font4", "font5"}));
  for (const char* lic : {"fonts/LICENSE-dejavu.txt"})
    EXPECT_TRUE(fs::exists(fs::path(dir) / lic)) << lic;
}

// Fonts that show numbers on their own ("Lv 1", the HUD, the level number)
// need full-height figures: an old-style 1 is a small-capital I.
TEST(BuiltSheets, NumberFontsHaveFullHeightFigures) {
  const char* dir = std::getenv("GAME_ASSETS");
  ASSERT_NE(dir, nullptr);
  std::ifstream in(fs::path(dir) / "fonts.tsv");
  ASSERT_TRUE(in) << "fonts.tsv not built";
  // The font library may already be running in this process, so it is started only when it is not.
  ASSERT_TRUE(TTF_WasInit() || TTF_Init() == 0);
  const std::set<std::string> number_fonts = {"font1", "font3", "font4", "font5"};
  int checked = 0;
  plat::for_each_tsv_row(in, [&](const std::vector<std::string>& c, int) {
    // Returning true goes on to the next row; a font not in the list is passed over and not
    // counted.
    if (!number_fonts.count(c[1])) return true;
    TTF_Font* f = TTF_OpenFont((fs::path(dir) / c[2]).string().c_str(), std::stoi(c[3]));
    EXPECT_NE(f, nullptr) << c[2];
    if (!f) return true;
    // Gives how far a glyph rises above the baseline, in pixels at the size the table sets for the
    // font.
    auto top = [&](Uint16 ch) {
      int minx = 0, maxx = 0, miny = 0, maxy = 0, advance = 0;
      TTF_GlyphMetrics(f, ch, &minx, &maxx, &miny, &maxy, &advance);
      return maxy;
    };
    // A digit may fall a little short of the capital H: with an H of 20 pixels, 18 is enough. An
    // old-style 1, only as tall as a small letter, falls well below that.
    for (Uint16 digit : {u'1', u'3', u'4', u'7', u'9'})
      EXPECT_GE(top(digit), 0.9 * top(u'H')) << c[1] << " " << static_cast<char>(digit);
    TTF_CloseFont(f);
    ++checked;
    return true;
  });
  // Without this count the test would pass with nothing measured if the table were empty or the
  // fonts renamed.
  EXPECT_EQ(checked, 4);
}

}  // namespace
