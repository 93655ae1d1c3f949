@interface Windows : NSObject
KL_ATTRIBUTE(LineAttribute, ends = @"crlf")
@property int x;
@end
