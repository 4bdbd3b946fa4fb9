/*
 * Moves records between objects and files. Reading gives an empty optional when the file or its
 * XML fails, while both writers pass the record's finished bytes to FileTool and return its
 * answer.
 */
#pragma once

#include <optional>
#include <string>

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "hotupdate/FileTool.h"

/// Keeps records that have `FromXml`, `ToXml` and `ToBinary` in files. A failure is logged, never thrown.
struct BinarySerializeOpt {
    template <class T>
    static std::optional<T> XmlDeserialize(const std::string& path) {
        try {
            // Reading and parsing share one handler, which also takes std::system_error, as that
            // derives from std::runtime_error.
            return T::FromXml(engine::ReadFile(path));
        } catch (const std::runtime_error& error) {
            engine::Log::Error("此xml无法转成二进制: {},{}", path, error.what());
            return std::nullopt;
        }
    }

    template <class T>
    static bool XmlSerialize(const std::string& path, const T& record) {
        return FileTool::CreateFile(path, record.ToXml());
    }

    template <class T>
    static bool BinarySerialize(const std::string& path, const T& record) {
        return FileTool::CreateFile(path, record.ToBinary());
    }
};
