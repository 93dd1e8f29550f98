#pragma once

class TfrmNFComercio;

namespace commercial::forms {

// A window of a higher area the operation form opens on its document (the
// NF-e and NFS-e details, the cancellation): it works on that document and
// answers to that form.
class JanelaDaOperacao {
public:
    virtual ~JanelaDaOperacao() = default;
    virtual void abreNaOperacao(int idNfComercio, TfrmNFComercio* form) = 0;
    // The form that opened it; null when opened otherwise.
    virtual TfrmNFComercio* formOperacao() const = 0;
    // The window's own check of the document before it shows (the NF-e's
    // issue type); false when refused, the refusal already said.
    virtual bool aceitaOperacao(int idNfComercio)
    {
        (void)idNfComercio;
        return true;
    }
};

}  // namespace commercial::forms
