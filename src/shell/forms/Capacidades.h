#pragma once

// What the main window and the base forms may ask of a screen. A screen
// states what it does by implementing these, so the framework never needs
// to know screens by name.

namespace shell {

// A screen that follows the record moves of the main window (the
// commercial-operation form keeps its status display in step); it is told
// after each move while it is the active form.
class FollowsRecordMoves {
public:
    virtual ~FollowsRecordMoves() = default;
    // seguinte: the move was "Seguinte" (the form shows its first page).
    virtual void registroMovido(bool seguinte) = 0;
};

// A screen that works with the record toolbar: closing another screen
// leaves the toolbar shown while one of these is open and visible.
class UsesRecordToolbar {
public:
    virtual ~UsesRecordToolbar() = default;
    // A document form keeps the toolbar even while hidden.
    virtual bool mantemBarraMesmoOculta() const { return false; }
};

// A screen that checks the standard operations (insert, change, delete,
// consult, export) as rights of its own: they are registered as its
// components, so a group can be granted them.
class ChecksStandardOperations {
public:
    virtual ~ChecksStandardOperations() = default;
};

// A screen that keeps its own flag of granted rights and clears it when
// another screen is refused (the commercial-operation form checks its
// rights again on its next activation).
class TracksRefusedScreens {
public:
    virtual ~TracksRefusedScreens() = default;
    virtual void outraTelaRecusada() = 0;
};

// A register whose key the user types (a state's abbreviation): Salvar
// takes no largest-plus-one for it, and Excluir deletes whatever the key.
class KeyTypedByUser {
public:
    virtual ~KeyTypedByUser() = default;
};

// A register whose pages past the first two belong to the record view
// only: Ficha/Tabela show and hide them (the financial movement).
class PagesOnlyInRecordView {
public:
    virtual ~PagesOnlyInRecordView() = default;
};

// A register without a dataset that applies its own button rights.
class AppliesOwnButtonRights {
public:
    virtual ~AppliesOwnButtonRights() = default;
};

// A pop-up window that goes when a register form closes (the calendar).
class ClosesWithRegister {
public:
    virtual ~ClosesWithRegister() = default;
};

}  // namespace shell

namespace shell {

// A register whose record is saved together with rows of other datasets in
// one unit of work (the person with its addresses and contacts): Salvar
// hands the save to it instead of posting the record alone.
class SavesOwnRecord {
public:
    virtual ~SavesOwnRecord() = default;
    virtual void salvaRegistro() = 0;
};

// A register whose record is deleted together with rows of other datasets
// in one unit of work (the product with its suppliers): Excluir, once the
// user has confirmed, hands the delete to it instead of removing the record
// alone. A refusal ends in the silent abort; a database error is thrown.
class DeletesOwnRecord {
public:
    virtual ~DeletesOwnRecord() = default;
    virtual void excluiRegistro() = 0;
};

}  // namespace shell
