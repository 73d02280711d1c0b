#pragma once
// The two moves on a struct of hooks that a higher layer fills for a lower one: call a
// hook when it is there, and set one unless another owner has set it already.

template <class Function, class... Arguments>
void callPart(Function function, Arguments... arguments)
{
    if (function != nullptr) {
        function(arguments...);
    }
}

template <class Function>
void fillPart(Function& member, Function function)
{
    if (member == nullptr) {
        member = function;
    }
}
