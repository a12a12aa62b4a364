// The level map's layout file: the scrolling strip with its fifty level buttons, decorations,
// and the menu of witch icons, counters and the back button.
#include <fstream>
#include <sstream>

#include "tools/assetgen/mappath.h"
#include "tools/assetgen/writers.h"

namespace assetgen {

namespace {

constexpr int kWitchIcons = 4;
constexpr double kIconY = 432;

// Centres run 52, 134, 216, 298. The map mock-up repeats this formula and kIconY as literals, so a
// change here must be made there too.
double IconX(int i) {
  return 52 + 82 * i;
}

}  // namespace

// Builds the whole text in memory and writes it in one go; false means the file could not be
// opened or the stream failed. Of the item it reads the font parameter alone.
bool WriteLayout(const Item& item, const std::string& path) {
  std::ostringstream x;
  const std::string font = item.Param("font", "font/cctcyt.ttf");
  x << "<layout>\n";
  x << "  <node class=\"CLevelMainLayer\" width=\"800\" height=\"480\">\n";
  x << "    <node class=\"ScrollView\" member=\"LevelScrollView\" x=\"0\" y=\"0\" viewWidth=\"800\""
       " viewHeight=\"480\" direction=\"horizontal\">\n";
  x << "      <node class=\"CLevelChildLayer\" width=\"" << kMapWidth << "\" height=\""
    << kMapHeight << "\">\n";
  // 4800 / 800 gives six tiles. Each is placed by its centre, hence the half tile: x is 400, 1200
  // and so on up to 4400.
  for (int t = 0; t < kMapWidth / kMapTileWidth; ++t)
    x << "        <node class=\"Sprite\" frame=\"ls/mapbg" << t << ".png\" x=\""
      << t * kMapTileWidth + kMapTileWidth / 2 << "\" y=\"240\" zorder=\"-20000\"/>\n";
  for (int k = 0; k < 8; ++k) {
    double dx, dy;
    MapDecoPoint(k, &dx, &dy);
    x << "        <node class=\"Sprite\" tag=\"" << 12345 + k << "\" frame=\"ls/deco" << k
      << ".png\" x=\"" << dx << "\" y=\"" << dy << "\"/>\n";
  }
  // Tag and title count from 1 while MapPoint counts from 0: level 1 sits at x = 120 and level 50
  // at 120 + 49 * 92 = 4628, inside the 4800 strip.
  for (int i = 0; i < kMapLevels; ++i) {
    double bx, by;
    MapPoint(i, &bx, &by);
    x << "        <node class=\"ControlButton\" tag=\"" << i + 1 << "\" x=\"" << bx << "\" y=\""
      << by << "\" title=\"" << i + 1 << "\" font=\"" << font << "\" fontSize=\"24\""
      << " titleColor=\"255,255,255\" normal=\"ls/level.png\" highlighted=\"ls/level_p.png\""
      << " disabled=\"ls/level_d.png\" preferredWidth=\"70\" preferredHeight=\"70\""
      << " selector=\"OnLevelClick\"/>\n";
  }
  // Closes the strip and the scroll view; nodes written from here on belong to the main layer,
  // outside the scrolling part.
  x << "      </node>\n    </node>\n";
  // Per witch: the glow ring that grows with her icon (i + 1000) and the anchor of the upgrade
  // button under it (i + 1).
  for (int i = 0; i < kWitchIcons; ++i) {
    x << "    <node class=\"Sprite\" tag=\"" << i + 1000 << "\" frame=\"ls/iconring.png\" x=\""
      << IconX(i) << "\" y=\"" << kIconY << "\"/>\n";
    x << "    <node class=\"Node\" tag=\"" << i + 1 << "\" x=\"" << IconX(i) << "\" y=\""
      << kIconY - 36 << "\"/>\n";
  }
  x << "    <node class=\"Sprite\" tag=\"7\" frame=\"ls/starcount.png\" x=\"420\" y=\"450\"/>\n";
  x << "    <node class=\"Menu\" member=\"Menu\" x=\"0\" y=\"0\">\n";
  // These take tags 10000 to 10003. The items after the loop have fixed tags from 10004, so a
  // fifth icon would collide with them.
  for (int i = 0; i < kWitchIcons; ++i)
    x << "      <node class=\"MenuItemImage\" tag=\"" << 10000 + i << "\" x=\"" << IconX(i)
      << "\" y=\"" << kIconY << "\" normal=\"ls/icon" << i << ".png\" selected=\"ls/icon" << i
      << ".png\" selector=\"OnWitchClick\"/>\n";
  x << "      <node class=\"MenuItemImage\" tag=\"10004\" x=\"580\" y=\"450\""
       " normal=\"ls/coinbg.png\" selected=\"ls/coinbg.png\"/>\n";
  x << "      <node class=\"MenuItemImage\" tag=\"10006\" x=\"730\" y=\"450\""
       " normal=\"ls/energybg.png\" selected=\"ls/energybg.png\"/>\n";
  x << "      <node class=\"MenuItemImage\" tag=\"10005\" x=\"44\" y=\"42\""
       " normal=\"ls/gobacknormal.png\" selected=\"ls/gobackselect.png\" selector=\"OnGoBack\"/>\n";
  x << "    </node>\n  </node>\n</layout>\n";
  std::ofstream out(path);
  out << x.str();
  return static_cast<bool>(out);
}

}  // namespace assetgen
