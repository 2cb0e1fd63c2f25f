#pragma once

// A workbook as a spreadsheet reads it: written to a file and read back by openpyxl
// (read_xlsx.py beside this file, given to the test as HX_READ_XLSX).

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "tables/export_table.h"
#include "tables/xlsx_workbook.h"

namespace hx::test {

/// The workbook of `table` as openpyxl reads it back (see read_xlsx.py).
inline nlohmann::json readBack(const ExportTable& table) {
    // A file of each test's own: the tests run side by side.
    const std::string path = ::testing::TempDir() + "table-" + std::to_string(::getpid()) + "-" +
                             ::testing::UnitTest::GetInstance()->current_test_info()->name() +
                             ".xlsx";
    {
        const std::string bytes = tableXlsx(table);
        std::ofstream out(path, std::ios::binary);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }
    const std::string command = "/usr/bin/python3 " HX_READ_XLSX " '" + path + "'";
    std::string output;
    {
        std::unique_ptr<FILE, int (*)(FILE*)> pipe(::popen(command.c_str(), "r"), ::pclose);
        char buffer[4096];
        std::size_t n = 0;
        while ((n = std::fread(buffer, 1, sizeof buffer, pipe.get())) > 0) {
            output.append(buffer, n);
        }
    }
    std::remove(path.c_str());
    return nlohmann::json::parse(output);
}

}  // namespace hx::test
