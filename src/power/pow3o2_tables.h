// Written by tools/tables/square_roots.py. Change the script, not this file.
#pragma once

#include "numeric/memory.h"

// clang-format off
namespace qzm {

// Entry j: the double nearest 1/c, for the midpoint c = 1 + (2j + 1)/64.
alignas(16) inline constexpr std::array<double, 32> pow3o2RecipTable64f{{
    0x1.f81f81f81f82p-1, 0x1.e9131abf0b767p-1, 0x1.dae6076b981dbp-1, 0x1.cd85689039b0bp-1,
    0x1.c0e070381c0ep-1, 0x1.b4e81b4e81b4fp-1, 0x1.a98ef606a63bep-1, 0x1.9ec8e951033d9p-1,
    0x1.948b0fcd6e9ep-1, 0x1.8acb90f6bf3aap-1, 0x1.8181818181818p-1, 0x1.78a4c8178a4c8p-1,
    0x1.702e05c0b817p-1, 0x1.6816816816817p-1, 0x1.6058160581606p-1, 0x1.58ed2308158edp-1,
    0x1.51d07eae2f815p-1, 0x1.4afd6a052bf5bp-1, 0x1.446f86562d9fbp-1, 0x1.3e22cbce4a902p-1,
    0x1.3813813813814p-1, 0x1.323e34a2b10bfp-1, 0x1.2c9fb4d812cap-1, 0x1.27350b8812735p-1,
    0x1.21fb78121fb78p-1, 0x1.1cf06ada2811dp-1, 0x1.1811811811812p-1, 0x1.135c81135c811p-1,
    0x1.0ecf56be69c9p-1, 0x1.0a6810a6810a7p-1, 0x1.0624dd2f1a9fcp-1, 0x1.0204081020408p-1,
}};

// Row j + 32p: {head, tail} with (2^p c)^(3/2) = head + tail, for the same c. Each is rounded to a
// double.
alignas(16) inline constexpr Table<double, 64, 2> pow3o2PowTable64f{{
    {0x1.0605fc05f41bcp0, -0x1.cf0d581dcd522p-54},
    {0x1.123595dae9681p0, 0x1.23bc1fcfe75c9p-54},
    {0x1.1e941a19df84ap0, -0x1.369297bfeed4ap-54},
    {0x1.2b20d9612627ap0, 0x1.951c980420a8fp-54},
    {0x1.37db2bc668f8ap0, 0x1.ba11943822eaap-54},
    {0x1.44c27052cac27p0, -0x1.421708b45c0fdp-55},
    {0x1.51d60c8b676edp0, -0x1.fd255edb2f3bbp-55},
    {0x1.5f156c04c6faap0, 0x1.78eeb1b7da881p-54},
    {0x1.6c8p0, 0.0},
    {0x1.7a153f1074684p0, -0x1.648a8f53d50b8p-54},
    {0x1.87d4a4c937de5p0, -0x1.2b677721d2232p-54},
    {0x1.95bdb1714eebp0, 0x1.88ce5f5bbb0b5p-55},
    {0x1.a3cfe9be10417p0, -0x1.91f865a695a65p-56},
    {0x1.b20ad6930873fp0, 0x1.aac68bbc2c909p-54},
    {0x1.c06e04c6d3ba1p0, 0x1.bfb4aadf1a662p-57},
    {0x1.cef904ec7221cp0, -0x1.6c9cef4b9dd91p-54},
    {0x1.ddab6b20a8eedp0, 0x1.ab1de9d69a485p-55},
    {0x1.ec84cedb10603p0, 0x1.b8af5c7712771p-54},
    {0x1.fb84cac277e2fp0, 0x1.38f5cef407c76p-57},
    {0x1.05557e422a131p1, -0x1.c3b32584b3e9bp-56},
    {0x1.0cfb8257795d3p1, -0x1.b617ec63dd564p-53},
    {0x1.14b443471b0cdp1, 0x1.1b6cd1bb24fc5p-53},
    {0x1.1c7f940551a39p1, -0x1.9b7aa3e1c2757p-53},
    {0x1.245d48c547e17p1, -0x1.f18f16ff62cd1p-53},
    {0x1.2c4d36eaa1bcfp1, 0x1.8d3ca7ef5112fp-53},
    {0x1.344f34fbf356ap1, 0x1.51d73b372be2fp-53},
    {0x1.3c631a960bd2ap1, 0x1.63fae6f603b7fp-53},
    {0x1.4488c06003b8dp1, 0x1.ed4f2134b4c62p-53},
    {0x1.4ccp1, 0.0},
    {0x1.5508b4109c44ap1, 0x1.2f6a46cb39509p-53},
    {0x1.5d62b816efe27p1, -0x1.c39a0f93952f4p-54},
    {0x1.65cde87922bcdp1, -0x1.37726842087ddp-54},
    {0x1.728e986a0db37p1, 0x1.5b3f98f1a5162p-57},
    {0x1.83ca609550047p1, -0x1.8f7f2ff46be45p-55},
    {0x1.9548820aeede1p1, -0x1.c8d9dc9d24a23p-53},
    {0x1.a70804c3feaffp1, -0x1.d5fa4133c2ad5p-54},
    {0x1.b907fb48a5d73p1, 0x1.3474c8c271b1cp-57},
    {0x1.cb4781f595f9bp1, 0x1.91f962bc95649p-55},
    {0x1.ddc5be530f34fp1, -0x1.4c2114622746cp-53},
    {0x1.f081de7b5c787p1, -0x1.3cd22ade41524p-53},
    {0x1.01bd8c4781452p2, 0x1.879c5acfa4012p-52},
    {0x1.0b58551a8caedp2, -0x1.11d8ac0c6b354p-54},
    {0x1.1510ec133ddf1p2, 0x1.d83411c7fdb2dp-52},
    {0x1.1ee6f6e152d04p2, 0x1.ee8ff3d425385p-52},
    {0x1.28da1e569f837p2, -0x1.079409a9c8791p-52},
    {0x1.32ea0e39b8c21p2, -0x1.7c2c6d424bdf2p-52},
    {0x1.3d16751c20f22p2, -0x1.39a9ab3c2f769p-53},
    {0x1.475f04339f8e7p2, 0x1.0d578a5c846a1p-52},
    {0x1.51c36f3676049p2, -0x1.e5331474b8df8p-52},
    {0x1.5c436c3a2d888p2, -0x1.f011b96aa776ep-52},
    {0x1.66deb394c1156p2, -0x1.1308dbd902aeap-53},
    {0x1.7194ffbfed789p2, -0x1.2b5013d79d8e8p-52},
    {0x1.7c660d3e77162p2, 0x1.5b603ab5fb2fap-54},
    {0x1.87519a833a2c3p2, 0x1.5235cc14501c6p-52},
    {0x1.925767d9ded16p2, -0x1.27cea8f89c6a5p-52},
    {0x1.9d7737510dd9fp2, 0x1.baa64c9a278d5p-56},
    {0x1.a8b0cca607479p2, -0x1.b570206a812d5p-52},
    {0x1.b403ed317df75p2, -0x1.55e58ca70c0dap-53},
    {0x1.bf705fd59efc3p2, -0x1.82125878fb544p-53},
    {0x1.caf5eced2d7c5p2, -0x1.9dc19f780fb77p-54},
    {0x1.d6945e3b9e0fap2, 0x1.270751ecbc02bp-53},
    {0x1.e24b7ede1e88bp2, -0x1.b82fdb56f4962p-56},
    {0x1.ee1b1b3d78c7ap2, 0x1.2cfaa29c77e4cp-52},
    {0x1.fa030100c0c0ep2, 0x1.218e3f5f3640dp-54},
}};

}  // namespace qzm
