// The names a shared library defines in its dynamic symbol table (what `nm -D
// --defined-only` lists), read from the ELF file itself.
#pragma once

#include <elf.h>

#include <QFile>
#include <QString>

#include <cstring>
#include <set>
#include <string>

// Reads the whole file into memory, accepts it only as a 64-bit ELF image with a section table,
// and walks its dynamic symbol sections for names that have a defining section. A file that cannot
// be opened or fails these checks gives an empty set, the same as a library defining nothing, so
// callers test for emptiness first.
inline std::set<std::string> DefinedDynamicSymbols(const QString& path)
{
    std::set<std::string> names;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return names;
    const QByteArray image = file.readAll();
    const char* base = image.constData();
    const size_t size = static_cast<size_t>(image.size());
    if (size < sizeof(Elf64_Ehdr) || std::memcmp(base, ELFMAG, SELFMAG) != 0 || base[EI_CLASS] != ELFCLASS64)
        return names;
    Elf64_Ehdr header;
    std::memcpy(&header, base, sizeof(header));
    if (header.e_shoff == 0 || header.e_shentsize != sizeof(Elf64_Shdr) ||
        header.e_shoff + size_t(header.e_shnum) * sizeof(Elf64_Shdr) > size)
        return names;
    // Copies the header out, since a file offset need not be aligned for Elf64_Shdr. The caller
    // keeps i below e_shnum.
    auto section = [&](size_t i) {
        Elf64_Shdr s;
        std::memcpy(&s, base + header.e_shoff + i * sizeof(Elf64_Shdr), sizeof(s));
        return s;
    };
    for (size_t i = 0; i < header.e_shnum; ++i) {
        const Elf64_Shdr symbols = section(i);
        // For a symbol section, sh_link is the index of the section holding its names.
        if (symbols.sh_type != SHT_DYNSYM || symbols.sh_link >= header.e_shnum) continue;
        const Elf64_Shdr strings = section(symbols.sh_link);
        if (symbols.sh_offset + symbols.sh_size > size || strings.sh_offset + strings.sh_size > size) break;
        for (size_t off = 0; off + sizeof(Elf64_Sym) <= symbols.sh_size; off += sizeof(Elf64_Sym)) {
            Elf64_Sym sym;
            std::memcpy(&sym, base + symbols.sh_offset + off, sizeof(sym));
            // An undefined section index marks an import, which the library uses but does not
            // define.
            if (sym.st_shndx == SHN_UNDEF || sym.st_name >= strings.sh_size) continue;
            const char* name = base + strings.sh_offset + sym.st_name;
            // The length is capped by what remains of the string table: with 10 bytes and a name
            // at 7, at most 3 are read.
            names.insert(std::string(name, strnlen(name, strings.sh_size - sym.st_name)));
        }
    }
    return names;
}
