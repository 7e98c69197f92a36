// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/peiconreader.h"

#include <QIODevice>

#include <optional>

namespace {

// Resource type ids looked up at the first level of the resource tree: the single icon images, and
// the icon group directories that list them by id.
constexpr uint32_t ResourceTypeIcon = 3;
constexpr uint32_t ResourceTypeGroupIcon = 14;
// In a resource directory entry this bit marks a name that is a string rather than a number, and a
// target that is a further directory rather than a data entry; masking it off leaves the offset.
constexpr uint32_t HighBit = 0x80000000u;

// Reads little-endian fields at absolute offsets, refusing anything that does
// not lie wholly inside the device.
class Bounded
{
public:
    // The size is taken once, and every later bounds check compares against this snapshot.
    explicit Bounded(QIODevice &device)
        : m_device(device)
        , m_size(device.size())
    {
    }

    qint64 size() const { return m_size; }

    std::optional<QByteArray> bytes(qint64 offset, qint64 length)
    {
        // Written as length > size - offset rather than offset + length > size, so a huge length
        // cannot overflow. For example, offset 100 and length 8 on a 104-byte device fails because
        // 8 > 4. A failed seek or a short read also gives nullopt, never partial data.
        if (offset < 0 || length < 0 || offset > m_size || length > m_size - offset)
            return std::nullopt;
        if (!m_device.seek(offset))
            return std::nullopt;
        QByteArray data = m_device.read(length);
        if (data.size() != length)
            return std::nullopt;
        return data;
    }

    std::optional<uint32_t> u32(qint64 offset) { return number(offset, 4); }
    std::optional<uint32_t> u16(qint64 offset) { return number(offset, 2); }
    std::optional<uint32_t> u8(qint64 offset) { return number(offset, 1); }

private:
    std::optional<uint32_t> number(qint64 offset, int width)
    {
        const auto data = bytes(offset, width);
        if (!data)
            return std::nullopt;
        uint32_t value = 0;
        // Builds the value from the last byte down, so the bytes 0x34 0x12 give 0x1234.
        for (int i = width - 1; i >= 0; --i)
            value = (value << 8) | uint8_t(data->at(i));
        return value;
    }

    QIODevice &m_device;
    qint64 m_size;
};

// One section header's mapping: fileSpan maps the addresses from virtualAddress for rawSize bytes
// onto the file bytes that start at rawOffset.
struct Section
{
    uint32_t virtualAddress;
    uint32_t virtualSize;
    uint32_t rawSize;
    uint32_t rawOffset;
};

// readHeaders must succeed before resource is called: until then m_resourceSize is 0 and
// m_sections is empty, so every lookup fails.
class PeFile
{
public:
    explicit PeFile(QIODevice &device)
        : m_in(device)
    {
    }

    bool readHeaders();
    // The data (file offset and size) of the first language of the first
    // resource of this type, or with this id when id is given.
    std::optional<std::pair<qint64, uint32_t>> resource(uint32_t type, std::optional<uint32_t> id);
    // Hands out the same bounded reader, so that callers reading icon data are held to the same
    // file size.
    Bounded &in() { return m_in; }

private:
    std::optional<std::pair<qint64, qint64>> fileSpan(uint32_t rva) const;
    std::optional<uint32_t> findEntry(uint32_t directory, std::optional<uint32_t> id,
                                      bool wantDirectory);

    Bounded m_in;
    QVector<Section> m_sections;
    qint64 m_resourceBase = 0; // file offset of the resource section's root
    uint32_t m_resourceSize = 0;
};

bool PeFile::readHeaders()
{
    const auto mz = m_in.u16(0);
    if (!mz || *mz != 0x5A4D) // "MZ"
        return false;
    // The 32-bit field at 0x3C gives the file offset of the PE signature; it may hold any value,
    // but every read at it is bounds-checked.
    const auto peOffset = m_in.u32(0x3C);
    if (!peOffset)
        return false;
    const qint64 pe = *peOffset;
    const auto signature = m_in.u32(pe);
    if (!signature || *signature != 0x00004550) // "PE\0\0"
        return false;
    const auto sectionCount = m_in.u16(pe + 6);
    const auto optionalSize = m_in.u16(pe + 20);
    // The optional header follows the 4-byte signature and the 20-byte file header.
    const qint64 optional = pe + 24;
    const auto magic = m_in.u16(optional);
    if (!sectionCount || !optionalSize || !magic)
        return false;
    qint64 directories;
    qint64 countField;
    // The fields before the data directories are wider in PE32+, so its directory count and
    // directories sit 16 bytes further on.
    if (*magic == 0x10B) { // PE32
        countField = optional + 92;
        directories = optional + 96;
    } else if (*magic == 0x20B) { // PE32+
        countField = optional + 108;
        directories = optional + 112;
    } else {
        return false;
    }
    // Each data directory is 8 bytes (address, then size). The test keeps directory 2 inside the
    // declared optional header. For example, a PE32 file with optionalSize 224 needs 96 + 24 = 120
    // ≤ 224.
    const auto directoryCount = m_in.u32(countField);
    // The resource table is data directory 2, inside the optional header.
    if (!directoryCount || *directoryCount < 3 || directories + 3 * 8 > optional + *optionalSize)
        return false;
    const auto resourceRva = m_in.u32(directories + 2 * 8);
    const auto resourceSize = m_in.u32(directories + 2 * 8 + 4);
    // A table smaller than 16 bytes cannot hold the root directory header that findEntry reads at
    // offset 0.
    if (!resourceRva || !resourceSize || *resourceRva == 0 || *resourceSize < 16)
        return false;

    // The loader itself accepts no more sections than this.
    if (*sectionCount > 96)
        return false;
    // Section headers, 40 bytes each, start right after the optional header at the size it
    // declares, whatever the magic says.
    const qint64 table = optional + *optionalSize;
    for (uint32_t s = 0; s < *sectionCount; ++s) {
        const qint64 at = table + qint64(s) * 40;
        const auto virtualSize = m_in.u32(at + 8);
        const auto virtualAddress = m_in.u32(at + 12);
        const auto rawSize = m_in.u32(at + 16);
        const auto rawOffset = m_in.u32(at + 20);
        if (!virtualSize || !virtualAddress || !rawSize || !rawOffset)
            return false;
        m_sections.append({*virtualAddress, *virtualSize, *rawSize, *rawOffset});
    }
    // The root of the resource table must map to at least 16 bytes that the file really holds.
    const auto span = fileSpan(*resourceRva);
    if (!span || span->second < 16)
        return false;
    m_resourceBase = span->first;
    // The part of the resource table that the file really holds.
    m_resourceSize = uint32_t(qMin<qint64>(*resourceSize, span->second));
    return true;
}

// Where an address lies in the file, and how many bytes from there both its
// section's stored data and the file still hold.
std::optional<std::pair<qint64, qint64>> PeFile::fileSpan(uint32_t rva) const
{
    for (const Section &s : m_sections) {
        // Sections are tried in table order, and the first whose stored range covers the address
        // wins; the uint64 sum keeps virtualAddress + rawSize from wrapping. For example, a
        // section at 0x1000 with rawSize 0x200 and rawOffset 0x400 maps 0x1050 to offset 0x450,
        // with 0x1B0 bytes left in the section.
        if (rva < s.virtualAddress || uint64_t(rva) >= uint64_t(s.virtualAddress) + s.rawSize)
            continue;
        const qint64 offset = qint64(s.rawOffset) + (rva - s.virtualAddress);
        const qint64 inSection = qint64(s.rawSize) - (rva - s.virtualAddress);
        // A section whose stored data starts past the end of the file is skipped, so a later
        // section covering the same address can still match.
        if (offset >= m_in.size())
            continue;
        return std::make_pair(offset, qMin(inSection, m_in.size() - offset));
    }
    return std::nullopt;
}

// One level of the resource tree: the entry with this id (or the first entry,
// named ones included, when id is not given), as an offset inside the resource
// table. Named entries come before numbered ones; the tree is never walked
// deeper than its three levels, so a loop in it leads nowhere.
std::optional<uint32_t> PeFile::findEntry(uint32_t directory, std::optional<uint32_t> id,
                                          bool wantDirectory)
{
    // A directory header is 16 bytes, with the counts of named and numbered entries at 12 and 14.
    if (uint64_t(directory) + 16 > m_resourceSize)
        return std::nullopt;
    const qint64 at = m_resourceBase + directory;
    const auto named = m_in.u16(at + 12);
    const auto numbered = m_in.u16(at + 14);
    if (!named || !numbered)
        return std::nullopt;
    const uint64_t count = uint64_t(*named) + *numbered;
    const uint64_t first = uint64_t(directory) + 16;
    // Both counts are at most 65535, so the entry list is at most about 1 MB. It must lie wholly
    // inside the resource table and is then read in one piece.
    if (first + count * 8 > m_resourceSize)
        return std::nullopt;
    const auto entries = m_in.bytes(m_resourceBase + qint64(first), qint64(count * 8));
    if (!entries)
        return std::nullopt;
    // Reads a little-endian 32-bit word from the entry buffer already read, with no further device
    // reads.
    const auto field = [&entries](uint64_t at) {
        const auto *p = reinterpret_cast<const uint8_t *>(entries->constData()) + at;
        return uint32_t(p[0]) | (uint32_t(p[1]) << 8) | (uint32_t(p[2]) << 16)
            | (uint32_t(p[3]) << 24);
    };
    for (uint64_t i = 0; i < count; ++i) {
        const uint32_t name = field(i * 8);
        const uint32_t target = field(i * 8 + 4);
        // With an id, named entries are skipped, because their name field holds a string offset,
        // not a number.
        if (id && ((name & HighBit) || name != *id))
            continue;
        // The first matching entry decides: if its kind is wrong, the search fails rather than
        // trying later entries with the same id.
        if (bool(target & HighBit) != wantDirectory)
            return std::nullopt;
        // The offset is relative to the resource table, so it can be passed straight on as the
        // next level's directory.
        return target & ~HighBit;
    }
    return std::nullopt;
}

std::optional<std::pair<qint64, uint32_t>> PeFile::resource(uint32_t type,
                                                            std::optional<uint32_t> id)
{
    // The tree is walked type, then name or id, then language. For example, resource(14, nullopt)
    // takes the type-14 directory, its first group and that group's first language.
    const auto names = findEntry(0, type, true);
    if (!names)
        return std::nullopt;
    const auto languages = findEntry(*names, id, true);
    if (!languages)
        return std::nullopt;
    const auto dataEntry = findEntry(*languages, std::nullopt, false);
    // A data entry must have its full 16 bytes inside the table; only the first two fields,
    // address and size, are read.
    if (!dataEntry || uint64_t(*dataEntry) + 16 > m_resourceSize)
        return std::nullopt;
    // The data entry holds an address, not a table offset, so it goes through fileSpan again and
    // may point into any section.
    const auto rva = m_in.u32(m_resourceBase + *dataEntry);
    const auto size = m_in.u32(m_resourceBase + *dataEntry + 4);
    if (!rva || !size)
        return std::nullopt;
    // A size claimed beyond the file is cut to what the section holds.
    const auto span = fileSpan(*rva);
    if (!span)
        return std::nullopt;
    return std::make_pair(span->first, uint32_t(qMin<qint64>(*size, span->second)));
}

// One image as its group describes it; id selects the type-3 resource that holds the image.
struct GroupEntry
{
    int width;
    int height;
    int bitCount;
    uint32_t id;
};

// How well an image fits the 32 by 32 icon: the exact size first, then the
// nearest larger, then the nearest smaller; the deeper colour among equals.
int fitScore(const GroupEntry &e)
{
    // Examples: 48x48 at 32 bits scores 16*64 = 1024; 32x32 at 8 bits scores 24; 16x16 at 32 bits
    // scores 1016*64 = 65024. The factor 64 exceeds the colour term's range of 0 to 32, so size
    // always ranks first.
    const int side = qMax(e.width, e.height);
    int score;
    if (side == PeIconReader::IconSize)
        score = 0;
    else if (side > PeIconReader::IconSize)
        score = side - PeIconReader::IconSize;
    else
        score = 1000 + (PeIconReader::IconSize - side);
    return score * 64 + (32 - qMin(e.bitCount, 32));
}

// Decodes an icon image stored as a bitmap: header, palette, colour rows and
// the 1-bit transparency mask, both bottom-up.
PeIconReader::Icon decodeBitmap(Bounded &in, qint64 offset, uint32_t available)
{
    // Every early return gives this empty icon, for which isNull is true.
    PeIconReader::Icon icon;
    const auto headerSize = in.u32(offset);
    const auto width = in.u32(offset + 4);
    const auto doubledHeight = in.u32(offset + 8);
    const auto bitCount = in.u16(offset + 14);
    const auto compression = in.u32(offset + 16);
    const auto coloursUsed = in.u32(offset + 32);
    if (!headerSize || !width || !doubledHeight || !bitCount || !compression || !coloursUsed)
        return icon;
    const int32_t w = int32_t(*width);
    // The stored height counts colour rows and mask rows together, hence the halving. Through
    // int32, a negative stored height makes h negative, and it is refused below.
    const int32_t h = int32_t(*doubledHeight) / 2;
    const int bpp = int(*bitCount);
    if (*headerSize < 40 || *headerSize > available || w < 1 || w > 256 || h < 1 || h > 256
        || *compression != 0 || !(bpp == 1 || bpp == 4 || bpp == 8 || bpp == 24 || bpp == 32))
        return icon;
    // When coloursUsed is 0, the full palette is assumed: for 4 bpp that is 16 entries of 4 bytes
    // each.
    const uint32_t paletteCount = bpp <= 8 ? (*coloursUsed ? *coloursUsed : 1u << bpp) : 0;
    if (paletteCount > 256)
        return icon;
    // Rows are padded to 4 bytes. At width 32 and 4 bpp, a colour row is (128+31)/32*4 = 16 bytes
    // and a mask row 4 bytes. A 40-byte header then gives needed = 40 + 64 + 16*32 + 4*32 = 744.
    const qint64 rowBytes = ((qint64(w) * bpp + 31) / 32) * 4;
    const qint64 maskRowBytes = ((qint64(w) + 31) / 32) * 4;
    const qint64 paletteBytes = qint64(paletteCount) * 4;
    const qint64 needed = *headerSize + paletteBytes + rowBytes * h + maskRowBytes * h;
    // An image without its mask (some 32-bit ones) is still whole.
    const qint64 withoutMask = needed - maskRowBytes * h;
    // available is the resource size that resource already cut to the file. Only the bytes needed
    // are read, which bounds the allocation.
    if (withoutMask > available)
        return icon;
    const bool hasMask = needed <= available;
    const auto data = in.bytes(offset, hasMask ? needed : withoutMask);
    if (!data)
        return icon;
    const auto *bytes = reinterpret_cast<const uint8_t *>(data->constData());
    const uint8_t *palette = bytes + *headerSize;
    const uint8_t *pixels = palette + paletteBytes;
    const uint8_t *mask = pixels + rowBytes * h;

    icon.width = w;
    icon.height = h;
    icon.argb.resize(qsizetype(w) * h);
    bool anyAlpha = false;
    for (int y = 0; y < h; ++y) {
        // The rows are stored bottom-up, so output row y comes from stored row h-1-y.
        const uint8_t *row = pixels + rowBytes * (h - 1 - y);
        for (int x = 0; x < w; ++x) {
            uint32_t argb;
            if (bpp == 32) {
                const uint8_t *p = row + x * 4;
                // The pixels are stored in the order blue, green, red, alpha.
                argb = (uint32_t(p[3]) << 24) | (uint32_t(p[2]) << 16) | (uint32_t(p[1]) << 8)
                    | p[0];
                anyAlpha = anyAlpha || p[3] != 0;
            } else if (bpp == 24) {
                const uint8_t *p = row + x * 3;
                argb = 0xFF000000u | (uint32_t(p[2]) << 16) | (uint32_t(p[1]) << 8) | p[0];
            } else {
                const int bit = x * bpp;
                // The leftmost pixel sits in a byte's high bits. For 4 bpp and x=3, bit 12 is in
                // byte 1, with a shift of 8-4-4 = 0, which gives the low nibble.
                const int index = (row[bit / 8] >> (8 - bpp - bit % 8)) & ((1 << bpp) - 1);
                if (uint32_t(index) < paletteCount) {
                    const uint8_t *c = palette + index * 4;
                    argb = 0xFF000000u | (uint32_t(c[2]) << 16) | (uint32_t(c[1]) << 8) | c[0];
                } else {
                    // An index past a short palette becomes opaque black.
                    argb = 0xFF000000u;
                }
            }
            icon.argb[qsizetype(y) * w + x] = argb;
        }
    }
    // A 32-bit image with no alpha at all, and every other depth, takes its
    // transparency from the mask.
    if (bpp != 32 || !anyAlpha) {
        for (int y = 0; y < h; ++y) {
            const uint8_t *row = mask + maskRowBytes * (h - 1 - y);
            for (int x = 0; x < w; ++x) {
                uint32_t &p = icon.argb[qsizetype(y) * w + x];
                // A set mask bit clears the whole pixel to 0; otherwise alpha is forced to opaque.
                // When the mask is missing, every pixel is opaque.
                const bool transparent = hasMask && ((row[x / 8] >> (7 - x % 8)) & 1);
                p = transparent ? 0u : (p | 0xFF000000u);
            }
        }
    }
    return icon;
}

} // namespace

PeIconReader::Icon PeIconReader::firstIcon(QIODevice &device)
{
    // Bounded seeks to absolute offsets, so a sequential device cannot be read.
    if (!device.isOpen() || device.isSequential())
        return {};
    PeFile pe(device);
    if (!pe.readHeaders())
        return {};
    const auto group = pe.resource(ResourceTypeGroupIcon, std::nullopt);
    if (!group)
        return {};
    Bounded &in = pe.in();
    // Group header: reserved 0, type 1 and the entry count, followed by 14-byte entries from
    // offset 6.
    const auto reserved = in.u16(group->first);
    const auto type = in.u16(group->first + 2);
    const auto count = in.u16(group->first + 4);
    if (!reserved || !type || !count || *reserved != 0 || *type != 1 || *count == 0)
        return {};
    std::optional<GroupEntry> best;
    for (uint32_t i = 0; i < *count; ++i) {
        const qint64 at = 6 + qint64(i) * 14;
        // Entries beyond the group's stored size end the list early; an unreadable field within it
        // fails the whole icon.
        if (at + 14 > group->second)
            break;
        const auto w = in.u8(group->first + at);
        const auto h = in.u8(group->first + at + 1);
        const auto bits = in.u16(group->first + at + 6);
        const auto id = in.u16(group->first + at + 12);
        if (!w || !h || !bits || !id)
            return {};
        // A width or height byte of 0 stands for 256.
        const GroupEntry entry {*w ? int(*w) : 256, *h ? int(*h) : 256, int(*bits), *id};
        // With the strict comparison, the earlier of two equally scored entries is kept.
        if (!best || fitScore(entry) < fitScore(*best))
            best = entry;
    }
    if (!best)
        return {};
    const auto image = pe.resource(ResourceTypeIcon, best->id);
    // The first language of the type-3 resource with the chosen id. At least 8 bytes are needed to
    // test for the PNG signature.
    if (!image || image->second < 8)
        return {};
    const auto magic = in.bytes(image->first, 8);
    if (magic && magic->startsWith("\x89PNG\r\n\x1a\n")) {
        Icon icon;
        // A PNG that is too large gives an empty icon; another entry is not tried.
        if (image->second > MaxPngBytes)
            return icon;
        const auto png = in.bytes(image->first, image->second);
        if (png) {
            icon.png = *png;
            // The size comes from the group entry, as the PNG is handed on undecoded.
            icon.width = best->width;
            icon.height = best->height;
        }
        return icon;
    }
    return decodeBitmap(in, image->first, image->second);
}
