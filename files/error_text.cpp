/*
 * Maps an errno value to a Russian phrase and appends the number itself. ErrnoText is the entry
 * point and ErrnoWords the table behind it; ReadProblem in file_read.cpp hands over the codes it
 * has no words of its own for.
 */
#include "files/error_text.h"

#include <cerrno>

// Returns string literals, so the pointer stays valid and is never null. Labels of equal value do
// not compile in one switch: EWOULDBLOCK, for one, equals EAGAIN on Linux.
static const char* ErrnoWords(int error) {
  switch (error) {
    case EIO:
      return "сбой ввода-вывода на диске или устройстве";
    case EFBIG:
      return "файл больше, чем допускает система";
    case ENOSPC:
      return "на диске нет места";
    case EMFILE:
    case ENFILE:
      return "открыто слишком много файлов";
    case EBUSY:
      return "файл или папка заняты системой";
    case ENOMEM:
      return "не хватает памяти";
    case EXDEV:
      return "файл оказался бы на другом диске";
    case EINTR:
      return "действие прервано сигналом";
    case EAGAIN:
      return "файл временно недоступен";
    case EACCES:
    case EPERM:
      return "нет права доступа";
    case EROFS:
      return "диск доступен только для чтения";
    case ENOENT:
      return "файл или папка не найдены";
    case ENOTDIR:
      return "часть пути не папка";
    case EISDIR:
      return "это папка, а не файл";
    case ENAMETOOLONG:
      return "слишком длинный путь";
    case EEXIST:
      return "файл с таким именем уже есть";
    case EINVAL:
      return "система не принимает такое действие с этим файлом";
    case EPIPE:
      return "программа, читавшая вывод, закрыла его";
    case ENXIO:
    case ENODEV:
      return "устройство недоступно";
#ifdef ELOOP
    // This name and those below are guarded because not every C library defines them.
    case ELOOP:
      return "путь ведет по кругу символических ссылок";
#endif
#ifdef EDQUOT
    case EDQUOT:
      return "исчерпана квота на диске";
#endif
#ifdef ETXTBSY
    case ETXTBSY:
      return "файл занят другой программой";
#endif
#ifdef ESTALE
    case ESTALE:
      return "файл на сетевом диске больше не доступен";
#endif
#ifdef ETIMEDOUT
    case ETIMEDOUT:
      return "сетевой диск не отвечает";
#endif
#ifdef EOVERFLOW
    case EOVERFLOW:
      return "файл слишком велик";
#endif
  }
  // Reached by any value without a case, 0 included.
  return "непредвиденная ошибка системы";
}

std::string ErrnoText(int error) {
  // The number tells apart codes that share a phrase. On Linux, where ENOSPC is 28, the result is
  // "на диске нет места (код 28)".
  return std::string(ErrnoWords(error)) + " (код " + std::to_string(error) + ")";
}
