// The resources built into pokopon.exe, read from the program file itself as Windows reads them.
#include "ui/win32/resource.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>
#include <vector>

namespace pokopon {
namespace {

// The tests run in the folder of the game (see CMakeLists.txt).
constexpr const wchar_t* GameFile = L"pokopon.exe";

// A resource type as a name: a numbered type as #number.
std::wstring TypeName(LPCWSTR type) {
    return IS_INTRESOURCE(type) ? L"#" + std::to_wstring(reinterpret_cast<ULONG_PTR>(type))
                                : std::wstring(type);
}

BOOL CALLBACK NoteType(HMODULE, LPWSTR type, LONG_PTR found) {
    reinterpret_cast<std::set<std::wstring>*>(found)->insert(TypeName(type));
    return TRUE;
}

class GameResources : public ::testing::Test {
  protected:
    void SetUp() override {
        module_ =
            LoadLibraryExW(GameFile, nullptr, LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
        ASSERT_NE(module_, nullptr) << "cannot read pokopon.exe, error " << GetLastError();
    }
    void TearDown() override {
        if (module_ != nullptr) {
            FreeLibrary(module_);
        }
    }
    HMODULE module_ = nullptr;
};

// The window makes its menu bar from the form's design: a menu here would be a second one to keep.
TEST_F(GameResources, AreTheIconTheVersionAndTheManifestAndNothingElse) {
    std::set<std::wstring> types;
    EnumResourceTypesW(module_, NoteType, reinterpret_cast<LONG_PTR>(&types));
    EXPECT_EQ(types, (std::set<std::wstring>{TypeName(RT_ICON), TypeName(RT_GROUP_ICON), TypeName(RT_VERSION),
                                             TypeName(RT_MANIFEST)}));
}

TEST_F(GameResources, TheVersionSaysWhatTheGameIsInTheLanguageItNames) {
    DWORD ignored = 0;
    const DWORD size = GetFileVersionInfoSizeW(GameFile, &ignored);
    ASSERT_GT(size, 0u);
    std::vector<char> info(size);
    ASSERT_TRUE(GetFileVersionInfoW(GameFile, 0, size, info.data()));

    VS_FIXEDFILEINFO* fixed = nullptr;
    UINT length = 0;
    ASSERT_TRUE(VerQueryValueW(info.data(), L"\\", reinterpret_cast<void**>(&fixed), &length));
    EXPECT_EQ(fixed->dwFileVersionMS, MAKELONG(0, 1));
    EXPECT_EQ(fixed->dwFileVersionLS, 0u);

    // Explorer finds the strings through the translation the file declares: a block under any
    // other language or code page is never shown.
    struct Translation {
        WORD language;
        WORD codePage;
    }* translation = nullptr;
    ASSERT_TRUE(VerQueryValueW(info.data(), L"\\VarFileInfo\\Translation",
                               reinterpret_cast<void**>(&translation), &length));
    ASSERT_GE(length, sizeof(Translation));
    EXPECT_EQ(translation->language, 0x0411); // Japanese
    wchar_t block[64] = {};
    wsprintfW(block, L"\\StringFileInfo\\%04x%04x\\", translation->language, translation->codePage);
    const auto value = [&](const wchar_t* name) {
        wchar_t* text = nullptr;
        UINT chars = 0;
        const std::wstring query = std::wstring(block) + name;
        return VerQueryValueW(info.data(), query.c_str(), reinterpret_cast<void**>(&text), &chars) &&
                       text != nullptr
                   ? std::wstring(text)
                   : std::wstring();
    };
    EXPECT_EQ(value(L"ProductName"), L"ぽこぽん");
    EXPECT_EQ(value(L"CompanyName"), L"ぽこぽん開発チーム");
    // The licence's own line (LICENSE).
    EXPECT_EQ(value(L"LegalCopyright"), L"Copyright (c) 2027 the ぽこぽん (pokopon) developers. MIT License");
    EXPECT_EQ(value(L"FileVersion"), L"1.0.0");
    EXPECT_EQ(value(L"OriginalFilename"), L"pokopon.exe");
    EXPECT_NE(value(L"FileDescription").find(L"ぽこぽん"), std::wstring::npos);
}

TEST_F(GameResources, TheManifestAsksForPerMonitorDpiAwarenessAndCommonControls6) {
    HRSRC found = FindResourceW(module_, MAKEINTRESOURCEW(1), MAKEINTRESOURCEW(24)); // RT_MANIFEST
    ASSERT_NE(found, nullptr)
        << "no manifest: Windows would stretch the window's bitmap and draw old controls";
    const auto* bytes = static_cast<const char*>(LockResource(LoadResource(module_, found)));
    const std::string manifest(bytes, SizeofResource(module_, found));
    for (const char* wanted :
         {"Microsoft.Windows.Common-Controls", "6.0.0.0", ">true/pm</dpiAware>",
          ">PerMonitorV2, PerMonitor</dpiAwareness>", "asInvoker", "{35138b9a-5d96-4fbd-8e2d-a2440225f93a}",
          "{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}"}) {
        EXPECT_NE(manifest.find(wanted), std::string::npos) << wanted;
    }
}

// An icon group's directory as the resource holds it: two-byte fields, no padding.
#pragma pack(push, 2)
struct IconGroupEntry {
    BYTE Width;
    BYTE Height;
    BYTE ColorCount;
    BYTE Reserved;
    WORD Planes;
    WORD BitCount;
    DWORD BytesInRes;
    WORD Id;
};
struct IconGroup {
    WORD Reserved;
    WORD Type;
    WORD Count;
    IconGroupEntry Entries[1];
};
#pragma pack(pop)

TEST_F(GameResources, TheIconHoldsEverySizeWindowsShowsTheLargestAsPng) {
    HRSRC group = FindResourceW(module_, MAKEINTRESOURCEW(IDI_POKOPON), RT_GROUP_ICON);
    ASSERT_NE(group, nullptr);
    const auto* directory = static_cast<const IconGroup*>(LockResource(LoadResource(module_, group)));
    std::vector<int> sizes;
    for (int i = 0; i < directory->Count; ++i) {
        const IconGroupEntry& entry = directory->Entries[i];
        const int size = entry.Width == 0 ? 256 : entry.Width;
        sizes.push_back(size);
        HRSRC image = FindResourceW(module_, MAKEINTRESOURCEW(entry.Id), RT_ICON);
        ASSERT_NE(image, nullptr) << size;
        const auto* bytes = static_cast<const BYTE*>(LockResource(LoadResource(module_, image)));
        const bool png = SizeofResource(module_, image) > 8 && std::memcmp(bytes, "\x89PNG\r\n\x1a\n", 8) == 0;
        // Explorer's largest icon: a bitmap of that size would weigh a quarter of a megabyte.
        EXPECT_EQ(png, size == 256) << size;
        if (!png) {
            const auto* header = reinterpret_cast<const BITMAPINFOHEADER*>(bytes);
            EXPECT_EQ(header->biWidth, size);
            EXPECT_EQ(header->biHeight, 2 * size); // the colours and the mask
        }
    }
    EXPECT_EQ(sizes, (std::vector<int>{16, 20, 24, 32, 40, 48, 64, 256}));
    // What Windows picks at 150 %, for a small icon and a large one, is painted at that size.
    for (const int wanted : {24, 48}) {
        const int id = LookupIconIdFromDirectoryEx(reinterpret_cast<PBYTE>(const_cast<IconGroup*>(directory)), TRUE,
                                                   wanted, wanted, LR_DEFAULTCOLOR);
        HRSRC image = FindResourceW(module_, MAKEINTRESOURCEW(id), RT_ICON);
        ASSERT_NE(image, nullptr) << wanted;
        EXPECT_EQ(static_cast<const BITMAPINFOHEADER*>(LockResource(LoadResource(module_, image)))->biWidth, wanted);
    }
}

} // namespace
} // namespace pokopon
