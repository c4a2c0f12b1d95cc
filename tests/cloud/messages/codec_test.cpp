/*
 * Pins the binary form of the messages and the ways in which decoding them can fail. Exact bytes
 * are compared in both directions, so a changed field number, type, order or default shows up
 * here. decodeInto lets a TProtocolException out, which protocolError turns into its type, while
 * decode gives an empty optional instead. The later tests feed unknown and missing fields,
 * excessive counts, deep nesting and damaged bytes.
 */
#include "support/testing.h"

#include <messages/codec.h>
#include <messages/lumo_types.h>
#include <messages/pmx_types.h>

#include <thrift/TToString.h>

#include <QtEndian>

#include <random>

namespace lumo = tev::lumo;
using apache::thrift::protocol::TProtocolException;

namespace {

// QByteArray::fromHex skips the blanks, which only group the digits for the reader. In 0b0002
// 000000016d, 0b stands for a string, 0002 is the field number, 00000001 the length and 6d the
// letter m; a lone 00 ends the struct.
std::string bytes(const char *hex)
{
    return QByteArray::fromHex(hex).toStdString();
}

template <typename Message>
void expectWireForm(const Message &message, const char *hex)
{
    EXPECT_EQ(messages::encode(message), bytes(hex));
    EXPECT_EQ(messages::decode<Message>(bytes(hex)), message);
}

// An empty result means that the input decoded without an error. Only TProtocolException is
// caught, so an exception of another kind still fails the calling test.
template <typename Message>
std::optional<TProtocolException::TProtocolExceptionType> protocolError(const std::string &input)
{
    try {
        Message message;
        messages::decodeInto(input, message);
    } catch (const TProtocolException &error) {
        return error.getType();
    }
    return std::nullopt;
}

pmx::GetRecentRecordListResult sampleReply()
{
    pmx::GetRecentRecordListResult reply;
    reply.recordList.resize(2);
    reply.recordList[0].fileName = "Übersicht.docx";
    reply.recordList[1].extraParam["extend_progress"] = "7";
    reply.resultString = "done";
    return reply;
}

} // namespace

TEST(Messages, HaveTheirKnownWireForm)
{
    expectWireForm(pmx::GetRecentRecordListArg(), "0d0001 0b0b00000000 00");

    pmx::GetGroupPermissionArg drives;
    drives.driveIds = {"d1", "d2"};
    expectWireForm(drives, "0f0001 0b00000002 000000026431 000000026432 0d0002 0b0b00000000 00");

    expectWireForm(lumo::GetInfoListArg(),
                   "0b0001 00000000 0b0002 00000000 0b0003 00000000 080004 00000000"
                   "080005 00000001 020006 01 020007 00 0d0008 0b0b00000000 00");
    expectWireForm(lumo::GetLinkInfoListArg(),
                   "0b0001 00000000 080002 00000000 020003 01 0d0004 0b0b00000000 020005 00 00");

    lumo::LumoIpcArg envelope;
    envelope.method = "m";
    // Given b first, but the map goes out sorted by key, 61 before 62, so the order of insertion
    // does not affect the bytes.
    envelope.argMap = {{"b", "2"}, {"a", "1"}};
    expectWireForm(envelope, "0b0001 00000000 0b0002 000000016d 0d0003 0b0b00000002"
                             "0000000161 0000000131 0000000162 0000000132 00");
}

TEST(Messages, StartWithTheirDeclaredDefaults)
{
    const lumo::CloudItem item;
    EXPECT_EQ(item.progress, -1);
    // Thrift counts an optional field with a declared default as set from construction on, while
    // one without a default stays unset until it is assigned.
    EXPECT_TRUE(item.__isset.virtualType && item.__isset.autoUpdate && item.__isset.cloudVersion
                && item.__isset.syncFolder && item.__isset.shareCTime);
    EXPECT_FALSE(item.__isset.fileId || item.__isset.extraParam);
    EXPECT_TRUE(lumo::RemoveArg().showErrorBubble);
    EXPECT_TRUE(lumo::GetFileThumbnailArgEntry().__isset.savePath);

    EXPECT_EQ(apache::thrift::to_string(pmx::CloudItem()),
              "CloudItem(groupId=, parentId=, id=, size=0, name=, type=, creator=, modifier=, "
              "ctime=0, mtime=0, cache=, deleted=0, fileState=NotDownloaded, taskId=, progress=-1, "
              "averageSpeed=0, userAcl=Permission(bComment=0, bCopy=0, bCopyContent=0, bDelete=0, "
              "bDownload=0, bList=0, bMove=0, bNewEmpty=0, bPermCtl=0, bPreview=0, bPrint=0, "
              "bRename=0, bShare=0, bUpdate=0, bUpload=0, bSecret=0, bUse=0, extraParam={}), "
              "fileId=, tipDescribe=, category=[], virtualType=Normal, autoUpdate=0, "
              "cloudVersion=0, syncFolder=0, linkGroupId=, originType=, roamingPath=, companyId=, "
              "shareCTime=0, driveId=, linkId=, linkStatus=, extraParam={})");
}

TEST(Messages, DecodingSkipsUnknownFieldsAndKeepsUnknownValues)
{
    // The string in field 99 (hex 63) is unknown and skipped. Field 1 holds 11, which has no name
    // in the enum and so is kept and printed as a number.
    const auto reply = messages::decode<pmx::GetGroupPermissionResult>(
        bytes("0b0063 0000000178 080001 0000000b 00"));
    ASSERT_TRUE(reply);
    EXPECT_EQ(apache::thrift::to_string(*reply),
              "GetGroupPermissionResult(state=11, permInfos=[], extraParam={})");
    // An absent list prints like an empty one; only the isset flag tells them apart.
    EXPECT_FALSE(reply->__isset.permInfos);
}

TEST(Messages, DecodingNeedsEveryRequiredField)
{
    // These are the bytes of a default GetInfoListArg up to field 4, then the stop byte: well
    // formed, but with nothing from field 5 on.
    const char *withoutDepth = "0b0001 00000000 0b0002 00000000 0b0003 00000000 080004 00000000 00";
    EXPECT_EQ(protocolError<lumo::GetInfoListArg>(bytes(withoutDepth)),
              TProtocolException::INVALID_DATA);
    // The two CloudItem types share a name but not a wire form: the bytes of a default lumo item
    // give no pmx item.
    EXPECT_FALSE(messages::decode<pmx::CloudItem>(messages::encode(lumo::CloudItem())));
}

TEST(Messages, DecodingRefusesAnnouncedSizesBeforeItAllocates)
{
    // Two lists of structs, announcing 2147483647 and 1048576 elements, and a string of 2147483647
    // bytes. Nothing follows the numbers, so the refusal must come from the number itself.
    for (const char *hex : {"0f0002 0c7fffffff", "0f0002 0c00100000", "0b0003 7fffffff"}) {
        EXPECT_EQ(protocolError<pmx::GetRecentRecordListResult>(bytes(hex)),
                  TProtocolException::SIZE_LIMIT)
            << hex;
    }

    // Each 0c0063 opens a struct in the unknown field 99, so the nesting is met while skipping.
    // Without a depth limit, a recursive skip would use up the stack.
    std::string nested;
    for (int depth = 0; depth < 100'000; ++depth)
        nested += bytes("0c0063");
    EXPECT_EQ(protocolError<pmx::GetGroupPermissionArg>(nested), TProtocolException::DEPTH_LIMIT);
}

// Lists are sized to their count before an element is read, so a count must be one that the bytes
// left could hold, each element at its shortest: its required fields and no others.
TEST(Messages, DecodingRefusesACountThatTheBytesLeftCouldNotHold)
{
    pmx::GetRecentRecordListResult recent;
    recent.recordList.resize(2100);
    std::string damaged = messages::encode(recent);
    // 2100 elements in over 1000000 bytes take some 476 bytes each. Half the size as a count
    // claims an element for every two bytes: fewer elements than bytes, yet far more than could
    // fit.
    ASSERT_GT(damaged.size(), 1'000'000U);
    ASSERT_TRUE(messages::decode<pmx::GetRecentRecordListResult>(damaged));
    // The state takes seven bytes (type, field number, value) and the list header four up to its
    // element type, so the count starts at offset 11.
    const size_t countAt = bytes("080001 00000000 0f0002 0c").size();
    qToBigEndian(uint32_t(damaged.size() / 2), damaged.data() + countAt);
    EXPECT_EQ(protocolError<pmx::GetRecentRecordListResult>(damaged),
              TProtocolException::SIZE_LIMIT);

    // Two empty texts fill eight bytes; a rights entry is more than its stop byte.
    EXPECT_EQ(messages::decode<pmx::GetGroupPermissionArg>(
                  bytes("0f0001 0b00000002 00000000 00000000 00"))
                  ->driveIds.size(),
              2U);
    // Nine bytes are left after either count, while three texts need at least twelve and two pairs
    // of texts sixteen.
    for (const char *hex :
         {"0f0001 0b00000003 00000000 00000000 00", "0d0001 0b0b00000002 00000000 00000000 00"}) {
        EXPECT_EQ(protocolError<pmx::GetGroupPermissionArg>(bytes(hex)),
                  TProtocolException::SIZE_LIMIT)
            << hex;
    }
    EXPECT_EQ(protocolError<pmx::GetGroupPermissionResult>(bytes("0f0002 0c00000002 00 00 00")),
              TProtocolException::SIZE_LIMIT);
}

TEST(Messages, DamagedBytesNeverThrowOrGiveAPartialReply)
{
    using Reply = pmx::GetRecentRecordListResult;
    const std::string whole = messages::encode(sampleReply());
    ASSERT_EQ(messages::decode<Reply>(whole), sampleReply());

    // Even the longest of these pieces lacks the final stop byte, so none is a whole message.
    for (size_t size = 0; size < whole.size(); ++size)
        EXPECT_FALSE(messages::decode<Reply>(whole.substr(0, size))) << size;

    // The fixed seed makes a failure repeatable. In the top byte of a length, 7f gives a huge
    // number and ff a negative one. A changed letter inside a text still decodes, so the test asks
    // only that nothing is thrown.
    std::mt19937 random(1);
    for (size_t position = 0; position < whole.size(); ++position) {
        for (const char value : {'\x7f', '\xff', char(random())}) {
            std::string mutated = whole;
            mutated[position] = value;
            EXPECT_NO_THROW(messages::decode<Reply>(mutated)) << position;
        }
    }
}
