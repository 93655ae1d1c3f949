@interface Open : NSObject
KL_ATTRIBUTE(Broken, text = @"unterminated
@property int a;
/* never closed
@end
