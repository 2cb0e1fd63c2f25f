#include "cases/system_error_text.h"

#include <cerrno>
#include <cstring>
#include <string_view>

namespace hx {
namespace {

struct Reason {
    int errorNumber;
    std::string_view text;
};

/// The errors a user meets with files, with what each means to the user.
constexpr Reason kReasons[] = {
    {ENOENT, "нет такого файла или папки"},
    {EACCES, "нет права доступа"},
    {EPERM, "операция не разрешена"},
    {ENOSPC, "на диске нет места"},
    {EDQUOT, "исчерпана дисковая квота"},
    {EROFS, "файловая система только для чтения"},
    {EIO, "ошибка ввода-вывода (диск или сеть)"},
    {ENOTDIR, "часть пути — не папка"},
    {EISDIR, "это папка"},
    {ELOOP, "символические ссылки ведут по кругу"},
    {ENAMETOOLONG, "слишком длинное имя файла"},
    {EMFILE, "у программы открыто слишком много файлов"},
    {ENFILE, "в системе открыто слишком много файлов"},
    {ENOMEM, "не хватает памяти"},
    {EBUSY, "файл или устройство заняты"},
    {ETXTBSY, "файл занят"},
    {EEXIST, "файл уже существует"},
    {EFBIG, "файл слишком велик"},
    {EXDEV, "файлы на разных дисках"},
    {ENXIO, "нет такого устройства"},
    {ENODEV, "нет такого устройства"},
    {EAGAIN, "ресурс временно недоступен"},
    {EINVAL, "недопустимый аргумент"},
    {ESTALE, "сетевой файл больше недоступен"},
};

}  // namespace

std::string systemErrorText(int errorNumber) {
    for (const Reason& reason : kReasons) {
        if (reason.errorNumber == errorNumber) {
            return std::string(reason.text);
        }
    }
    std::string text = "системная ошибка " + std::to_string(errorNumber);
    char buffer[256];
    // The GNU strerror_r, which may return a static text instead of filling the buffer.
    const char* words = ::strerror_r(errorNumber, buffer, sizeof buffer);
    if (words != nullptr && *words != '\0') {
        text += " (";
        text += words;
        text += ')';
    }
    return text;
}

}  // namespace hx
