#pragma once

#include "printing/forms/UnLayoutComposto.h"

#include <QHash>
#include <memory>

// The material separation and reception lists RM2 to RM6: the goods of an
// operation without prices, for the people who pick, separate or receive
// them.
//
// RM2: items by observation, with the stock balance of the company at
// today, the location and the current stock; company block, title and
// addressee on the first page only. RM3: the storage lines of the
// document by place. RM4: products summed, each with its storage lines,
// and the reception signature. RM5: items by number, each with its storage
// lines. RM6: storage lines summed by stock type and place, with the gross
// weight and the separation signature.
namespace printing::forms {

enum class ModeloSeparacao { RM2, RM3, RM4, RM5, RM6 };

class TfrmImpressaoSeparacao : public ParteLayout {
public:
    explicit TfrmImpressaoSeparacao(ModeloSeparacao modelo);
    void Abre(int idNfComercio);

    platform::db::Rows IBQ_NF_Comercio;  // the document
    platform::db::Rows IBQ_Linhas;       // what the list walks
    // RM5: storage lines of the current item, and the position in them.
    int it_iQtdeRegArm = 0;
    int it_iControleRegArm = 0;

private:
    void cabecalhoEmpresa(platform::report::Band& pai, bool comId);
    void destinatario(platform::report::Band& pai, bool separado);
    void montaRM2();
    void montaRM3();
    void montaRM4();
    void montaRM5();
    void montaRM6();
    void assinaturas(platform::report::Band& b, int y);

    ModeloSeparacao modelo_;
    QString mascaraQuantidade_;
    std::unique_ptr<BlocoEmpresa> empresa_;
    // The storage lines, by product (RM5) or by storage and product (RM4).
    platform::report::MemoryRowSource* armazenagem_ = nullptr;
    QHash<qint64, std::vector<std::vector<QVariant>>> linhasArmazenagem_;
    QHash<int, bool> armazenagensLidas_;
    std::vector<std::unique_ptr<platform::report::MemoryRowSource>> fontesExtras_;
    void leArmazenagem(int idArmazena);
};

PartesLayout PartesSeparacao(int idNfComercio, ModeloSeparacao modelo);
bool ImprimeModeloRM2();
bool ImprimeModeloRM3();
bool ImprimeModeloRM4();
bool ImprimeModeloRM5();
bool ImprimeModeloRM6();

}  // namespace printing::forms
