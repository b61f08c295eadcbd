/*
 * Writes and reads a game record field by field. Save and Load have to name the same fields in the
 * same order, and each length or count goes ahead of the data it sizes.
 */
#include "GameKifuData.h"

#include "Utf16Text.h"

void GameKifuData::SetName(const std::string& text) {
    // Save passes name_length to Write beside the text, so changing the text alone would leave the
    // two out of step.
    name = text;
    name_length = Utf16Text::Length(text);
}

void GameKifuData::SetDate(const std::string& text) {
    date = text;
    date_length = Utf16Text::Length(text);
}

ByteWriter& GameKifuData::Save(ByteWriter& binWriter) {
    ByteWriter& w = ByteSerialize::Save(binWriter);
    Write(w, name_length);
    Write(w, name, name_length);
    Write(w, date_length);
    Write(w, date, date_length);
    Write(w, nSelChaNum);
    Write(w, toryo);
    Write(w, gameStatus);
    Write(w, kifuSize);
    Write(w, std::span<const std::uint8_t>(byIniBoard), 0, -1);
    playset.Save(w);
    // kifuSize entries always follow kifuSize, so the file stays readable even if Kifu is short.
    for (std::int32_t i = 0; i < kifuSize; ++i) {
        // A Kifu shorter than kifuSize is padded with default moves; entries beyond kifuSize are
        // not written.
        MOVE entry = std::size_t(i) < Kifu.size() ? Kifu[std::size_t(i)] : MOVE();
        entry.Save(w);
    }
    Write(w, std::span<const std::int32_t>(checkSum), 0, -1);
    return w;
}

ByteReader& GameKifuData::Load(ByteReader& binReader) {
    ByteReader& r = ByteSerialize::Load(binReader);
    Read(r, name_length);
    Read(r, name, name_length);
    Read(r, date_length);
    Read(r, date, date_length);
    Read(r, nSelChaNum);
    Read(r, toryo);
    Read(r, gameStatus);
    Read(r, kifuSize);
    Read(r, std::span<std::uint8_t>(byIniBoard), 0, -1);
    playset.Load(r);
    // The sign is tested first because a negative count would turn huge as std::size_t. Require
    // consumes nothing, and it also refuses when an earlier read has failed.
    if (kifuSize < 0 || !r.Require(std::size_t(kifuSize), MOVE::STORED_SIZE)) {
        r.MarkFailed();
        return r;
    }
    if (kifuSize != 0) {
        Kifu.assign(std::size_t(kifuSize), MOVE());
        for (MOVE& entry : Kifu) entry.Load(r);
    }
    Read(r, std::span<std::int32_t>(checkSum), 0, -1);
    return r;
}
