#pragma once

#include "platform/core/Decimal.h"
#include "platform/db/Sql.h"

#include <QSet>
#include <QString>
#include <QVector>

// The reads of the service-call layouts (check lists CL1 and CL2, loading
// order OCA1, technical service report RTA2, calculation memorial MC1,
// technical report RT1), of duplicata 07, of the commission-on-receipt
// detail and of the commercial contacts report; on the operation forms'
// transaction, as the other layouts.
namespace printing {

// CL1/CL2: the call with the insured person, the delivery address, the
// technician (seller), the insurer (request kind) and our company.
platform::db::Rows AbreCheckList(int idNfComercio);
// The document's service descriptions in upper case.
QSet<QString> ServicosDocumentoMaiusculos(int idNfComercio);

// OCA1: one row per item (by item number) with the loading data.
platform::db::Rows AbreOrdemCarregamento(int idNfComercio);

// RTA2: the call with our company, technician, customer and its delivery
// address, the first equipment line's texts and the main model's margins.
platform::db::Rows AbreRelatorioAtendimento(int idNfComercio);

// MC1: the services with the register's code and unit.
platform::db::Rows AbreServicosMemorial(int idNfComercio);

// RT1: the customer block (the operation's city), the equipment lines with
// cost centre and activity, and the sum of the services of the group
// "Deslocamento".
platform::db::Rows AbreClienteRelatorioTecnico(int idNfComercio);
platform::db::Rows AbreEquipamentosRelatorioTecnico(int idNfComercio);
platform::Decimal TotalDeslocamento(int idNfComercio);

// Duplicata 07: the installments by their number as text, the company's
// billing address, the customer's collection address and place of payment.
platform::db::Rows AbreDuplicatas(int idNfComercio);
platform::db::Rows AbreEmpresaDuplicata(int idEmpresa);
platform::db::Rows AbreClienteDuplicata(int idCliente);

// The commission on receipt of one installment, per seller.
struct VendedorComissao {
    QString nome;
    platform::Decimal percentual;
    platform::Decimal valor;
};
struct ParcelaComissao {
    int idFinanceiro = 0;
    QString documento, cobranca;
    QDate vencto, baixa;
    platform::Decimal valor;
    platform::Decimal porcentagem;  // share of the operation, %
    platform::Decimal base;         // commission base of the installment
    platform::Decimal desconto;     // deductions, % of the installment
    int controle = 0;               // ID_COMISSAO_GERADA
    QVector<VendedorComissao> vendedores;
    platform::Decimal poParcela;
    platform::Decimal totalComissao;
};
struct ComissaoRecebimento {
    QString cliente, empresa, serie, numero;
    QDate emissao;
    QVector<ParcelaComissao> parcelas;
};
// An operation total of 0 gives shares, bases and commissions of 0.
ComissaoRecebimento LeComissaoRecebimento(int idNfComercio);

// The document's tasks with the document and client (commercial contacts).
platform::db::Rows AbreContatosComerciais(int idNfComercio);

}  // namespace printing
