/*
 * Checks the start values of a fresh Deklarationen, the x-major cell index of the 501 by 301 map,
 * the strides of the cost-table index, matrix resizing with groesseSetzen, and that datenfreigeben
 * empties the dynamic arrays.
 */
#include <gtest/gtest.h>

#include <memory>

#include "model/deklarationen.h"

namespace talvenir {
namespace {

TEST(Deklarationen, StartValues) {
  auto d = std::make_unique<Deklarationen>();
  EXPECT_EQ(d->simjahre, 20);
  EXPECT_EQ(d->durchlaeufe, 10);
  EXPECT_EQ(d->zoom, 1.0);
  EXPECT_EQ(d->anzahlwiesen, 0);
  EXPECT_FALSE(d->simuliert);
  EXPECT_EQ(d->mahdregime, TMahdregime{});
  EXPECT_EQ(d->konventionell, TMahdregime{});
  EXPECT_EQ(d->mahdregime.jahre, 0);
  EXPECT_TRUE(d->wiesen.empty());
  EXPECT_TRUE(d->patches.empty());
  EXPECT_TRUE(d->zielanteil.empty());
  EXPECT_EQ(d->angebot, 0);
  EXPECT_EQ(d->budget, 0);
  EXPECT_EQ(d->gesamtkosten, 0.0);
  for (std::int32_t zelle : d->pixelkarte.zellen) ASSERT_EQ(zelle, 0);
  for (double k : d->kostentabelle.werte) ASSERT_EQ(k, 0.0);
}

TEST(Deklarationen, MapIsStoredXMajor) {
  EXPECT_EQ(Pixelkarte::index(0, 0), 0);
  EXPECT_EQ(Pixelkarte::index(0, 1), 1);
  // index = x * 301 + y, so one step in x skips a whole column of 301 cells.
  EXPECT_EQ(Pixelkarte::index(1, 0), 301);
  EXPECT_EQ(Pixelkarte::index(500, 300), 500 * 301 + 300);
  // The last index plus one is 150,801 = kZellen.
  EXPECT_EQ(Pixelkarte::index(500, 300) + 1, kZellen);
  auto d = std::make_unique<Deklarationen>();
  d->pixelkarte(1, 0) = 77;
  EXPECT_EQ(d->pixelkarte.zellen[301], 77);
}

TEST(Deklarationen, CostTableStrides) {
  EXPECT_EQ(Kostentabelle::index(1, 0, 1, 0, -1), 0);
  // The results fit (a - 1) * 336 + b * 168 + (c - 1) * 56 + d * 14 + (e + 1). Example: 672 + 168
  // + 112 + 42 + 13 = 1007.
  EXPECT_EQ(Kostentabelle::index(3, 1, 3, 3, 12), 1007);
  EXPECT_EQ(Kostentabelle::index(1, 0, 1, 0, 0), 1);
  EXPECT_EQ(Kostentabelle::index(1, 0, 1, 1, -1), 14);
  EXPECT_EQ(Kostentabelle::index(1, 0, 2, 0, -1), 56);
  EXPECT_EQ(Kostentabelle::index(1, 1, 1, 0, -1), 168);
  EXPECT_EQ(Kostentabelle::index(2, 0, 1, 0, -1), 336);
}

TEST(Deklarationen, SizingAMatrixKeepsItsEntriesAndZeroFillsNewOnes) {
  TKonnektivitaet m;
  // groesseSetzen zero-fills new entries, keeps existing ones when the matrix grows, does nothing
  // at the same size, and empties the matrix at 0 by 0.
  groesseSetzen(m, 3, 3);
  ASSERT_EQ(m.size(), 3u);
  for (const auto& zeile : m) EXPECT_EQ(zeile, std::vector<float>(3, 0.0f));
  m[1][2] = 0.5f;
  groesseSetzen(m, 4, 4);
  EXPECT_EQ(m[1][2], 0.5f);
  EXPECT_EQ(m[3][3], 0.0f);
  EXPECT_EQ(m[0].size(), 4u);
  groesseSetzen(m, 4, 4);
  EXPECT_EQ(m[1][2], 0.5f);
  groesseSetzen(m, 0, 0);
  EXPECT_TRUE(m.empty());
}

TEST(Deklarationen, ReleaseEmptiesTheDynamicArrays) {
  auto d = std::make_unique<Deklarationen>();
  d->wiesen.resize(348);
  d->patches.resize(kPatchnummern);
  groesseSetzen(d->zielanteil, 348, 348);
  groesseSetzen(d->transmission, 348, 348);
  // konnektivitaet was never sized here and must still come back empty.
  d->datenfreigeben();
  EXPECT_TRUE(d->wiesen.empty());
  EXPECT_TRUE(d->patches.empty());
  EXPECT_TRUE(d->zielanteil.empty());
  EXPECT_TRUE(d->transmission.empty());
  EXPECT_TRUE(d->konnektivitaet.empty());
}

}  // namespace
}  // namespace talvenir
