#pragma once

#include <cstdint>
#include <string>

namespace tessarine {

// One member of the game archive: its name, its bytes, and where it sat in the archive file.
class PAKFileClass {
  public:
    PAKFileClass();

    const std::string& Name() const { return Name_; }
    void Name(const std::string& vData) { Name_ = vData; }
    std::int32_t Size() const { return Size_; }
    void Size(std::int32_t vData) { Size_ = vData; }
    std::int32_t Offset() const { return Offset_; }
    void Offset(std::int32_t vData) { Offset_ = vData; }
    const std::string& Data() const { return Data_; }
    void Data(std::string vData) { Data_ = std::move(vData); }

    void Clear();

    // Data becomes the whole file and Size its length; a missing file gives no bytes.
    void Load(const std::string& FileName);

    // Writes Data as FileName (the member's Name when FileName is "") into the folder
    // TargetPath. A name that would land outside that folder is refused before anything is
    // written.
    void Save(const std::string& TargetPath, const std::string& FileName = "") const;

  private:
    static std::string ReadBinaryFile(const std::string& FileName);
    static void WriteBinaryFile(const std::string& FileName, const std::string& Data);

    std::string Name_;
    std::int32_t Size_ = 0;
    std::int32_t Offset_ = 0;
    std::string Data_;
};

}  // namespace tessarine
