#pragma once

#include "platform/core/Decimal.h"
#include "platform/db/Connection.h"

#include <QString>
#include <optional>

// The reads of the IBS/CBS registers and of the item detail editor's
// page 4: the official situation and classification lists, the product
// groups, the issuer's regimes, and one classification with its CST.

namespace fiscal {

struct ClassificacaoIBSCBS {
    int id = 0;
    int idCst = 0;
    QString codigo, nome, descricao, tipoAliquota, cstCodigo, cstDescricao;
    platform::Decimal reducaoIBS, reducaoCBS;
    // the CST's groups ("1": required): tax, reduction, deferral, competence adjustment
    QString indGIBSCBS, indGRed, indGDif, indGAjusteCompet;
};
// CarregaClassificacaoTributaria / MostraClassificacaoTributaria: the
// classification with its rate type and CST; nothing for an unknown id.
std::optional<ClassificacaoIBSCBS> LeClassificacaoIBSCBS(platform::db::Transaction& tr, int idClassificacao);

// The statements of the registers' datasets and lists (key, then text).
QString SqlCadastroCSTIBSCBS();             // fix_cst_ibs_cbs by code
QString SqlCadastroClassificacaoIBSCBS();   // fix_class_trib_ibs_cbs by code, with the CST and rate type
QString SqlCadastroRegrasIBSCBS();          // tab_regra_ibs_cbs
QString SqlListaClassificacoesIBSCBS();     // id, code
QString SqlListaGruposIBSCBS();             // id, description, by description
QString SqlListaRegimesTributarios();       // tab_opcao_tabela list 57, by description

// "Abrir Link": the law's address when it is an http(s) address; empty
// otherwise (nothing is handed to the desktop).
QString EnderecoLeiClassificacao(const QString& link);

}  // namespace fiscal
