/* Declares a property whose annotation holds two-byte and three-byte UTF-8 characters. */
@interface Marked : NSObject
KL_ATTRIBUTE(NameAttribute, name = @"Grüße, 世界")
@property int z;
@end
