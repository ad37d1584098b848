/*
 * Checks compression and decompression in three formats, the refusal of damaged or oversized data,
 * and a text helper that takes bytes either compressed or plain. Compressed input is made with the
 * matching deflate function and then altered where a test needs a broken stream.
 */
#include <gtest/gtest.h>

#include "runtime/io/Inflate.h"

namespace {

rt::Bytes bytesOf(const std::string& s) { return rt::Bytes(s.begin(), s.end()); }

TEST(Inflate, RoundTripsEveryFormat) {
  // The long run of one letter makes sure that the packed form is smaller, and the mixed tail
  // checks that bytes beyond ASCII come back unchanged.
  const rt::Bytes plain = bytesOf(std::string(100000, 'a') + "Chinese 中文 text");
  for (rt::DeflateFormat f : {rt::DeflateFormat::Zlib, rt::DeflateFormat::Raw, rt::DeflateFormat::Gzip}) {
    rt::Bytes packed = rt::deflateBytes(plain, f);
    ASSERT_FALSE(packed.empty());
    EXPECT_LT(packed.size(), plain.size());
    auto back = rt::inflateBytes(packed, f);
    ASSERT_TRUE(back);
    EXPECT_EQ(*back, plain);
  }
}

TEST(Inflate, RejectsBrokenStreams) {
  rt::Bytes packed = rt::deflateBytes(bytesOf("key=value\nother=thing\n"));
  // A zlib stream ends in a four-byte checksum, so taking three bytes off leaves the data complete
  // but the trailer cut.
  rt::Bytes truncated(packed.begin(), packed.end() - 3);
  rt::Bytes trailing = packed;
  // Even one byte after a complete stream counts as an error, not as something to ignore.
  trailing.push_back(0);
  rt::Bytes corrupt = packed;
  // The changed byte comes after the two-byte zlib header, so the damage is in the compressed
  // data.
  corrupt[4] ^= 0xff;
  EXPECT_FALSE(rt::inflateBytes(truncated));
  EXPECT_FALSE(rt::inflateBytes(trailing));
  EXPECT_FALSE(rt::inflateBytes(corrupt));
  EXPECT_FALSE(rt::inflateBytes(rt::Bytes{}));
  EXPECT_FALSE(rt::inflateBytes(bytesOf("plain text")));
  // The text unpacks to 22 bytes, well over the limit of 5. The call must fail as a whole and not
  // hand back the first 5 bytes.
  EXPECT_FALSE(rt::inflateBytes(packed.data(), packed.size(), rt::DeflateFormat::Zlib, 5));  // past the size cap
}

TEST(Inflate, TextOfCompressedAndPlainBytesIsTheSame) {
  // The byte-order mark has to go in both forms, after unpacking in the compressed one.
  const std::string text = "\xEF\xBB\xBFlabTip=提示\nlabName=名字\n";
  const std::string expected = "labTip=提示\nlabName=名字\n";
  EXPECT_EQ(rt::textOfBytes(bytesOf(text)), expected);
  EXPECT_EQ(rt::textOfBytes(rt::deflateBytes(bytesOf(text))), expected);
  EXPECT_EQ(rt::textOfBytes({}), "");
  // Starts like a zlib header but is not a stream: kept as it is.
  EXPECT_EQ(rt::textOfBytes(bytesOf("x^garbage")), "x^garbage");
}

}  // namespace
