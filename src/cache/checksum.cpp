#include "cache/checksum.h"

// 256 distinct values drawn once from a fixed-seed generator and frozen here.
const uint32_t ChecksumTable[256] = {
    0x00263FCF, 0xFAD83DB8, 0x25F9089F, 0xF5793472, 0xD94BA794, 0xE455D553,
    0x5591BCC7, 0x4A489688, 0xFEB21947, 0xF7EE2F6B, 0x07BF4982, 0xE089FAFD,
    0x9932F0BA, 0x1A719154, 0x4627173C, 0x097B6200, 0xDCE8FD7B, 0xBFF11D83,
    0xFF18A35B, 0xB4B51580, 0x24C181F2, 0x491BC17E, 0x4210A79D, 0x7D13E290,
    0xA530784F, 0xF6876868, 0x2A4C749A, 0x13FAE8FC, 0xDFF764F1, 0x8AED8933,
    0xCD328C2A, 0xB0F7E8C8, 0xEC310CBA, 0xAC2B2357, 0xA99E81AF, 0xEC8769A8,
    0x71FA732A, 0x16522C86, 0x3DE4CF7E, 0xB7C6B23D, 0xB001D7BB, 0xF7BDD3F8,
    0xE5A6E958, 0x1432C109, 0x7719E341, 0xC5931DF1, 0x83AEED9F, 0x53A03791,
    0x98B52A49, 0x7075AAD3, 0x074B906B, 0x8BC01318, 0x3A5A6CD9, 0x22659110,
    0xD750E4C4, 0xFF84CF47, 0x4FA29671, 0x662A2A41, 0xA5283078, 0x67C21583,
    0x55CAD350, 0x668136B5, 0x8F875656, 0xF457092B, 0x1DAF637F, 0x26187319,
    0xB1426BD6, 0x9B08DF7F, 0x038B64C2, 0x8180A8F9, 0x4D0C51E9, 0x258FC4D2,
    0x05A5F13C, 0x459EEABF, 0x53A75355, 0xE4028957, 0xC328D065, 0x1CA029A0,
    0xFCCDEDE2, 0x3A0C97BE, 0x76AF4189, 0x669AA0D2, 0xDFDBE204, 0x87A3AECF,
    0x7908B04A, 0x4696D5AE, 0x2F8669EE, 0xFD4B915A, 0x904A37C2, 0x1E403EAB,
    0x577C136F, 0x8D8CAC1B, 0x2B313707, 0xF91E0726, 0x9B1FFE81, 0xED348D07,
    0x17ED56CF, 0x32AB745F, 0xC59FDFA1, 0x70780BCD, 0x8B8E26D7, 0x0B2DF8BB,
    0x90E01DFC, 0x738D1713, 0x27585104, 0x6694D339, 0xE2A61B73, 0x95BD8709,
    0x744BAD29, 0x7A31EA3A, 0x2AC3DE8E, 0xCEDBFF60, 0x050CCE36, 0x89685524,
    0xCF0FDE32, 0x54C5F100, 0xBFF4ABD5, 0x1B1ADDBE, 0x7386BAD1, 0x19595252,
    0x8823FEE2, 0xFAED8E1D, 0x76ED9856, 0x5AC763FC, 0x99EFEC89, 0x7D056B9A,
    0x2C0CA51F, 0xFD914549, 0x7691CBA1, 0xF29E3D17, 0x18D13688, 0x5963B520,
    0x5EAE5F31, 0x55E93BC4, 0x5BA96DD1, 0xF4647162, 0x4847DE42, 0x0C0DF234,
    0x24698B2D, 0x09C7D727, 0x2DBAECC4, 0x21BFDD21, 0x10C2FD9F, 0xE9B4F580,
    0xFD4BC011, 0x2F9E4D81, 0x26A42595, 0x2B443925, 0x3B785158, 0xC3D57896,
    0xCAE178CA, 0x5A937C67, 0x7142E83D, 0xBAD1C24C, 0x1E89E1AB, 0x2765FE7D,
    0x7A5329FB, 0x4FA62E74, 0x8DFCB29C, 0x5D358C4C, 0x1EF54697, 0xA9001E8B,
    0x027BF452, 0x63D01018, 0xE4AB2EB6, 0xAB52E28E, 0x6766443F, 0x90E67133,
    0x4C081B6E, 0x000E9AC2, 0xDCB2531C, 0x2B5BC3ED, 0x9D086EAE, 0xC283DADA,
    0xB5892E66, 0x1D7A0BBE, 0xF5F76E45, 0x943B1958, 0x2942A709, 0x9DDD6B1D,
    0x57261B71, 0xDC76A806, 0xA05B8104, 0x03BAA8D0, 0x19EA73C4, 0xF71BCEE5,
    0xC008956A, 0x6F0EF961, 0x361F9F55, 0x66C629AA, 0x63007D8B, 0xF1E95DDF,
    0xECA33334, 0x626938A7, 0xFACBDAF6, 0xB8CADF18, 0x0E68C0FB, 0x266AB7C3,
    0x66969D9D, 0xA9B67961, 0xEFD80011, 0x1275A324, 0x43F6499D, 0x4A2E1538,
    0xD28E345E, 0x6940F260, 0x331450BF, 0xF4879AF5, 0x28DAD83F, 0x9768492C,
    0xC1D2E4DB, 0x5EB46A1E, 0xB90D9D8C, 0x21880E1C, 0xF27A8BA0, 0xB09A0D97,
    0x726C8F66, 0x39F6F455, 0xDCCC2F21, 0x094E6C8C, 0x5782C87D, 0x37F8A759,
    0x3941352A, 0xDD60C0FF, 0x315FDAD9, 0xCE647390, 0xCE4729D2, 0xC2956D39,
    0xB84D77BD, 0x46EC59CA, 0x92611710, 0xA521FCE9, 0x77FE0CA7, 0x333FCCBD,
    0x05BE8B22, 0xBABEBD3E, 0xF8603DEF, 0x0FF0C48B, 0x9A4429C6, 0xC25F0F60,
    0x5A5D8A5A, 0xB9382162, 0xEA4FD204, 0x9366DE1A, 0x4238B4AF, 0x36F48CCE,
    0x7DABF016, 0x77099901, 0x9570D967, 0x8ED47E13, 0xBD1298B7, 0xF9B91A1D,
    0xF340B5C5, 0x5124C1EB, 0x4BDACA45, 0xE3150F9C,
};

namespace {
// Every step waits for the previous sum, and the index adds the byte to it (not xor), so
// the work cannot be split into several bytes per lookup as for a CRC. What can be done is
// to keep the chain short: the byte is added to the table's base address instead of to the
// index, which leaves only the load and the xor on the chain (about 15% faster). The index
// (sum & 0xFF) + byte then lies in 0..510, so the table is written out twice.
struct DoubledTable {
    uint32_t values[512];
    DoubledTable()
    {
        for (int i = 0; i < 512; ++i) {
            values[i] = ChecksumTable[i & 0xFF];
        }
    }
};

const uint32_t* doubledTable()
{
    static const DoubledTable table;
    return table.values;
}

// sum = T[(sum + byte) mod 256] ^ (sum >> 8).
inline uint32_t step(const uint32_t* doubled, uint32_t sum, uint8_t byte)
{
    const uint32_t* row = doubled + byte;
#if defined(__GNUC__) && !defined(__clang__)
    // GCC folds the two additions back into one index that waits for the sum, which puts an
    // extra addition on the chain (about 12% slower); an opaque row keeps it off.
    asm("" : "+r"(row));
#endif
    return row[sum & 0xFF] ^ (sum >> 8);
}
}

uint32_t checksumBytes(const uint8_t* bytes, size_t size, uint32_t start)
{
    const uint32_t* doubled = doubledTable();
    uint32_t sum = start;
    for (size_t i = 0; i < size; ++i) {
        sum = step(doubled, sum, bytes[i]);
    }
    return sum;
}

uint64_t contentHash(const uint8_t* bytes, size_t size)
{
    const uint32_t* doubled = doubledTable();
    uint32_t even = 0;
    uint32_t odd = 0;
    size_t i = 0;
    for (; i + 1 < size; i += 2) {
        even = step(doubled, even, bytes[i]);
        odd = step(doubled, odd, bytes[i + 1]);
    }
    if (i < size) {
        even = step(doubled, even, bytes[i]);
    }
    return (static_cast<uint64_t>(odd) << 32) | even;
}
