#pragma once

#include <QString>

// State registration (inscrição estadual) check digits of the 27 states,
// after the calculation rules each state publishes for SINTEGRA.

namespace shared {

// Answers of ConsisteInscricaoEstadual.
enum StateRegistrationAnswer {
    RegistrationValid = 0,
    RegistrationInvalid = 1,  // wrong length, prefix, character or check digit
    UnknownState = 2,         // the abbreviation is none of the 27 states
};

}  // namespace shared

// Checks a state registration for the state abbreviation: 0 when it is valid
// for that state, another value (see shared::StateRegistrationAnswer) when
// it is not. Points, hyphens, slashes and blanks of a typed mask are ignored;
// any other character (but the "P" of a São Paulo rural producer) makes the
// registration invalid. "ISENTO" (exempt) is accepted for every state.
int ConsisteInscricaoEstadual(const QString& inscricao, const QString& uf);
